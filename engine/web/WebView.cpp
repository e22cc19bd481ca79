/*
 * Fetches a page with its style sheets, lays it out, and rebuilds it as image and text objects
 * inside a scroll view. Load drops the earlier page and starts Fetch, which waits for one request
 * after another and ends by showing the page or the failure note. A click is turned into a point
 * on the page and looked up in m_Page; a link within the site leads back to Load. m_Page is set
 * only while a page is shown, so clicks during a load do nothing.
 */
#include "engine/web/WebView.h"

#include "engine/io/HttpClient.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/scene/World.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/web/Url.h"
#include "engine/web/WebPage.h"

#include <fmt/format.h>

DESCRIBE(engine::WebView, engine::Component) {
    OPTIONAL_FIELD(failureNote);
    OPTIONAL_FIELD(loadingNote);
}

namespace engine {
namespace {

// Anchors count upwards from the bottom, so the top has y 1.
constexpr Vec2 TopLeft{0, 1};

RectTransform& AddRectangle(Object& parent, std::string name) {
    const Ref<Object> child = Object::Create(std::move(name), &parent);
    child->SetLayer(parent.Layer());
    return RectTransform::Of(*child);
}

template <class Kind>
Kind& AddGraphic(Object& content, const Rect& place, Color color) {
    RectTransform& rectangle = AddRectangle(content, "PagePart");
    rectangle.SetAnchors(TopLeft, TopLeft);
    rectangle.SetPivot(TopLeft);
    rectangle.SetSize({place.width, place.height});
    // With anchor and pivot at the top left, only the sign of y differs from the page: a box 40
    // below the top goes to -40.
    rectangle.SetPosition({place.x, -place.y});
    Kind& graphic = *rectangle.GetObject().Add<Kind>();
    graphic.color = color;
    // The parts take no clicks, as OnPointerClick finds the link from the point alone.
    graphic.hit = false;
    return graphic;
}

void AddRun(Object& content, const WebPage::Run& run) {
    // A label wants more room than its letters cover.
    const Rect room{run.place.x, run.place.y - run.size / 2, run.place.width * 2, run.place.height + run.size};
    Text& text = AddGraphic<Text>(content, room, run.color);
    text.size = run.size;
    text.bold = run.bold;
    text.wrap = false;
    // Fits the enlarged room, which grows evenly up and down but only to the right. A run at y 100
    // with height 20 and size 20 gets 90 to 130, whose middle is still 110.
    text.align = Alignment::MiddleLeft;
    text.SetPlainText(run.text);
}

} // namespace

void WebView::Load(std::string url) {
    // Otherwise a slow earlier fetch could finish later and put its page over the new one.
    StopAllRoutines();
    Clear();
    m_Url = std::move(url);
    if (m_Url.empty()) return;
    ShowNote(loadingNote);
    StartRoutine(Fetch(m_Url));
}

void WebView::OnPointerClick(PointerEvent& event) {
    if (!m_Page) return;
    const RectTransform& content = *Scroller().content;
    const std::optional<Vec2> point = ScreenToLocal(content.GetObject(), event.position);
    if (!point) return;
    // The local y grows upwards and the page's downwards, so y is measured from the content's
    // upper edge: with that edge at 0, a point at -30 is 30 down the page.
    const Vec2 onPage(point->x - content.LowerLeft().x, content.UpperRight().y - point->y);
    const std::string address = ResolveUrl(m_Url, m_Page->LinkAt(onPage));
    // Where there is no link the address is empty, which counts as no site, and neither branch is
    // taken.
    if (IsSameSite(m_Url, address)) {
        Load(address);
    } else if (!address.empty()) {
        linkTapped(address);
    }
}

// The address is taken by value because the routine goes on after its caller has returned.
Routine WebView::Fetch(std::string url) {
    const std::optional<std::string> html = co_await Get(url);
    if (!html) {
        ShowNote(failureNote);
        failed(url);
        co_return;
    }
    // Only the page itself can tell which style sheets it needs.
    WebPage::StyleSheets sheets = WebPage(*html, {}, Scroller().View().Extent()).Sheets();
    // The trial layout left an empty entry for each sheet it asked for. They are filled one by
    // one, with addresses read relative to the page; a sheet that cannot be fetched stays empty
    // and does not fail the page.
    for (auto& [address, sheet] : sheets) {
        sheet = (co_await Get(ResolveUrl(url, address))).value_or("");
    }
    // The extent is read anew, as the view may have been resized during the requests.
    auto page = std::make_shared<WebPage>(*html, std::move(sheets), Scroller().View().Extent());
    if (!page->IsLaidOut()) {
        ShowNote(failureNote);
        failed(url);
        co_return;
    }
    ShowNote({});
    Show(std::move(page));
    // Comes last, so that a listener finds the page already in place.
    loaded(url);
}

RoutineOf<std::optional<std::string>> WebView::Get(std::string url) {
    HttpRequest request{.url = url};
    if (!userAgent.empty()) request.headers.emplace_back("User-Agent", userAgent);
    const auto exchange = Service<HttpClient>().Send(std::move(request));
    // The lambda may hold a reference because `exchange` lives in the routine's frame, which lasts
    // through the wait.
    co_await Until([&exchange] { return exchange->isDone; });
    if (exchange->Succeeded()) co_return std::move(exchange->body);
    Log(LogLevel::Warning,
        fmt::format("the page {} was not fetched: {} {}", url, exchange->status, exchange->errorText));
    co_return std::nullopt;
}

// Builds the scroll view on first use, and finds it by its type from then on. Its content is a
// strip across the full width, fixed to the top edge, whose height Show sets. A scroll view that
// was there before must already have its content, since the callers use that unchecked.
ScrollView& WebView::Scroller() {
    Object& owner = GetObject();
    if (const Ref<ScrollView> present = owner.Get<ScrollView>()) return *present;
    RectTransform& content = AddRectangle(owner, "Page");
    content.SetAnchors(TopLeft, Vec2(1));
    content.SetPivot(TopLeft);
    content.SetSize(Vec2(0));
    owner.GetOrAdd<Graphic>();
    owner.Add<ClipMask>();
    ScrollView& scroller = *owner.Add<ScrollView>();
    scroller.content = &content;
    return scroller;
}

void WebView::Clear() {
    m_Page = nullptr;
    ShowNote({});
    // Everything under the content goes, including objects that did not come from a page.
    for (const Ref<Object>& part : Scroller().content->GetObject().Children()) {
        part->Destroy();
    }
}

// At most one of the notes is on.
void WebView::ShowNote(const Ref<Object>& note) {
    for (const Ref<Object>& each : {failureNote, loadingNote}) {
        // An empty `note` matches neither note that is set, so it switches both off.
        if (each) each->SetActive(each == note);
    }
}

void WebView::Show(std::shared_ptr<WebPage> page) {
    m_Page = std::move(page);
    RectTransform& content = *Scroller().content;
    content.SetHeight(m_Page->Height());
    for (const WebPage::Box& box : m_Page->Boxes()) {
        AddGraphic<Image>(content.GetObject(), box.place, box.color);
    }
    // The runs are added after the boxes, which keeps the texts in front of the backgrounds.
    for (const WebPage::Run& run : m_Page->Runs()) {
        AddRun(content.GetObject(), run);
    }
    Scroller().ScrollToStart();
}

} // namespace engine
