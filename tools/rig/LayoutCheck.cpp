#include "tools/rig/LayoutCheck.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/dialogs/DialogFrame.h"
#include "ui/widgets/TableView.h"

namespace {

bool HoldsEmptyPlace(std::string_view words) {
    const auto opensPlace = [](char first, char second) { return first == '{' && second >= '0' && second <= '9'; };
    return std::ranges::adjacent_find(words, opensPlace) != words.end();
}

std::string TextFlaw(Text& text) {
    if (const std::string id = text.MissingTextId(); !id.empty()) return "there is no text " + id;
    if (HoldsEmptyPlace(text.GetText())) return "an argument is not filled in: " + text.GetText();
    if (text.Overflows()) return "the text overflows its box: " + text.GetText();
    return {};
}

bool IsOffScreen(Object& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas || canvas->mode == CanvasMode::World || object.GetInParents<ClipMask>()) return false;
    return !Rect::FromCorners(Vec2(0), Service<Screen>().Size()).Contains(ScreenRect(object).Center());
}

/// In screen pixels: what rounding may leave of a cell beyond its list.
constexpr float CellSlack = 1;

bool Spans(const Rect& outer, const Rect& inner, int axis) {
    return inner.Min()[axis] >= outer.Min()[axis] - CellSlack && inner.Max()[axis] <= outer.Max()[axis] + CellSlack;
}

/// A table that scrolls one way has room for its cells the other way, or their edges are cut off for good.
std::string CellFlaw(const ScrollView& list) {
    if (!list.IsEnabled() || !list.content || list.horizontal == list.vertical) return {};
    const int fixedAxis = list.horizontal ? 1 : 0;
    const Rect view = ScreenRect(list.View().GetObject());
    for (const Ref<Object>& cell : list.content->GetObject().Children()) {
        if (cell->IsActive() && !Spans(view, ScreenRect(*cell), fixedAxis))
            return "the list cuts off its cell " + cell->Name();
    }
    return {};
}

std::string FlawOf(Object& object) {
    if (const auto list = object.Get<ScrollView>(); list && object.Get<TableView>()) {
        if (std::string flaw = CellFlaw(*list); !flaw.empty()) return flaw;
    }
    if (const auto image = object.Get<Image>(); image && image->IsEnabled() && !image->MissingSprite().empty()) {
        return "there is no picture " + image->MissingSprite();
    }
    if (object.Get<Control>() && IsOffScreen(object)) return "the control is off the screen";
    const auto text = object.Get<Text>();
    return text && text->IsEnabled() ? TextFlaw(*text) : "";
}

bool IsShown(Object& object) {
    return CanvasGroup::EffectOn(object).alpha > 0;
}

bool IsCloseButton(Object& object) {
    return object.Name() == "close" && object.Get<Button>() && IsShown(object);
}

bool IsWithin(const Object& object, const Object& root) {
    for (const Object* above = &object; above; above = above->ParentPointer()) {
        if (above == &root) return true;
    }
    return false;
}

/// In screen pixels: what rounding may leave of a control beyond one of the same size over it.
constexpr float RoundingSlack = 1;

bool HidesWhole(const Rect& upper, const Rect& lower) {
    const Rect grown{upper.x - RoundingSlack, upper.y - RoundingSlack, upper.width + 2 * RoundingSlack,
                     upper.height + 2 * RoundingSlack};
    return grown.Contains(lower.Min()) && grown.Contains(lower.Max());
}

/// One part of a window that another window's part must not lie over in part: where it lies and what it leaves to be
/// seen.
struct Guarded {
    Object* part;
    Rect area;
    std::string what;
};

/// The parts of the windows on the screen that must stay whole: the close buttons, and the words of the title plates.
std::vector<Guarded> GuardedParts() {
    std::vector<Guarded> parts;
    World::Current().ForEachObject(Search::ActiveOnly, [&](Object& object) {
        if (IsCloseButton(object)) parts.push_back({&object, ScreenRect(object), "close button"});
        const auto frame = object.Get<DialogFrame>();
        if (frame && frame->IsPlateShown() && IsShown(frame->plate->GetObject()))
            parts.push_back({&frame->plate->GetObject(), frame->WordsOnScreen(), "title"});
    });
    return parts;
}

/// A window's close button that lies over part of that of another window still on the screen, as a profile's over the
/// bar of the friend list, leaves the player unsure which window it closes; a title plate over part of another's
/// words, as a level-up's over a mission report's, cuts both titles. One that hides the other whole, as a window of the
/// same frame opened over another does, leaves no doubt.
std::vector<std::string> PartsOverOtherWindows(Object& root) {
    const std::vector<Guarded> parts = GuardedParts();
    std::vector<std::string> clashes;
    for (const Guarded& mine : parts) {
        if (!IsWithin(*mine.part, root)) continue;
        const Rect over = mine.what == "title" ? ScreenRect(*mine.part) : mine.area;
        for (const Guarded& theirs : parts) {
            if (theirs.what != mine.what || IsWithin(*theirs.part, root)) continue;
            if (over.Overlaps(theirs.area) && !HidesWhole(over, theirs.area))
                clashes.push_back(mine.part->Path() + ": the " + mine.what + " lies over " + theirs.part->Path());
        }
    }
    return clashes;
}

/// A window's title plate: the kit puts it beside the window's frame.
bool IsTitlePlate(Object& object) {
    const Object* window = object.ParentPointer();
    return object.Name() == "plate" && window && window->FindChild("frame") && IsShown(object);
}

/// Whether what is drawn of `part` reaches into `area`: a mask shows only what lies within it.
bool IsSeenOver(Object& part, const Rect& area) {
    if (!ScreenRect(part).Overlaps(area)) return false;
    const auto mask = part.GetInParents<ClipMask>();
    return !mask || ScreenRect(mask->GetObject()).Overlaps(area);
}

/// A picture that the window draws after its title plate and over part of it cuts the ribbon and its words.
std::vector<std::string> TitleCovers(Object& root) {
    std::vector<std::string> covers;
    root.ForEachInTree(Search::ActiveOnly, [&](Object& plate) {
        if (!IsTitlePlate(plate)) return;
        const Rect ribbon = ScreenRect(plate);
        bool isAfter = false;
        for (const Ref<Object>& sibling : plate.ParentPointer()->Children()) {
            if (sibling == &plate) isAfter = true;
            if (!isAfter || sibling == &plate || IsCloseButton(*sibling)) continue;
            sibling->ForEachInTree(Search::ActiveOnly, [&](Object& part) {
                const auto image = part.Get<Image>();
                if (!image || !image->IsEnabled() || image->color.a == 0 || !IsShown(part)) return;
                if (IsSeenOver(part, ribbon)) covers.push_back(part.Path() + ": the picture covers the title");
            });
        }
    });
    return covers;
}

/// Every object on a canvas, in the order in which the screen paints them: canvas by canvas, back to front, and within
/// one, parents before children and siblings in order.
std::vector<Object*> PaintingOrder() {
    std::vector<Object*> order;
    const std::function<void(Object&)> visit = [&order, &visit](Object& object) {
        order.push_back(&object);
        for (const auto& child : object.ChildList()) {
            if (IsPaintedWithParent(*child)) visit(*child);
        }
    };
    const std::vector<Canvas*> frontFirst = Canvas::FrontToBack();
    for (auto canvas = frontFirst.rbegin(); canvas != frontFirst.rend(); ++canvas) {
        visit((*canvas)->GetObject());
    }
    return order;
}

/// The dim that the stack lays right behind a window opened over others, or null when it opened without one.
Object* DimBehind(Object& window) {
    const auto dialogs = MenuDialogManager::Instance();
    const Object* parent = window.ParentPointer();
    if (!dialogs->DialogBackground() || !parent) return nullptr;
    Object* before = nullptr;
    for (const auto& sibling : parent->ChildList()) {
        if (sibling.get() == &window) break;
        before = sibling.get();
    }
    const bool isDim = before && before->IsActive() && before->Name() == dialogs->DialogBackground()->Name();
    return isDim ? before : nullptr;
}

/// The windows that the stack holds beneath `window`, bottom first.
std::vector<Object*> WindowsBeneath(const Object& window) {
    const auto dialogs = MenuDialogManager::Instance();
    std::vector<Object*> beneath;
    for (const MenuDialogId id : dialogs->OpenDialogIds()) {
        const auto dialog = dialogs->GetOpenDialog(id);
        if (!dialog || &dialog->GetObject() == &window) break;
        beneath.push_back(&dialog->GetObject());
    }
    return beneath;
}

bool IsDrawnPicture(Object& part) {
    const auto image = part.Get<Image>();
    const auto text = part.Get<Text>();
    const bool isDrawn =
        (image && image->IsEnabled() && image->color.a > 0) || (text && text->IsEnabled() && !text->GetText().empty());
    return isDrawn && IsShown(part);
}

/// A window left open beneath another stays on the screen under the dim of the one above, its title ribbon too: what
/// of it is painted after that dim stands out bright, and over the window on top where the two meet.
std::vector<std::string> WindowsBeneathOverTheDim(Object& root) {
    if (!MenuDialogManager::isExist()) return {};
    Object* dim = DimBehind(root);
    if (!dim) return {};
    const std::vector<Object*> beneath = WindowsBeneath(root);
    const auto isBeneath = [&beneath](Object& part) {
        return std::ranges::any_of(beneath, [&part](const Object* window) { return IsWithin(part, *window); });
    };
    const std::vector<Object*> order = PaintingOrder();
    std::vector<std::string> flaws;
    for (auto painted = std::ranges::find(order, dim); painted != order.end(); ++painted) {
        Object& part = **painted;
        if (isBeneath(part) && IsDrawnPicture(part))
            flaws.push_back(part.Path() + ": the window beneath lies over the dim of " + root.Name());
    }
    return flaws;
}

} // namespace

std::vector<std::string> FindLayoutFlaws(Object& root) {
    std::vector<std::string> flaws;
    root.ForEachInTree(Search::ActiveOnly, [&flaws](Object& object) {
        const std::string flaw = FlawOf(object);
        if (!flaw.empty() && IsShown(object)) flaws.push_back(object.Path() + ": " + flaw);
    });
    std::ranges::move(PartsOverOtherWindows(root), std::back_inserter(flaws));
    std::ranges::move(TitleCovers(root), std::back_inserter(flaws));
    std::ranges::move(WindowsBeneathOverTheDim(root), std::back_inserter(flaws));
    return flaws;
}

bool IsPaintedOver(const Object& upper, const Object& lower) {
    const std::vector<Object*> order = PaintingOrder();
    const auto upperAt = std::ranges::find(order, &upper);
    const auto lowerAt = std::ranges::find(order, &lower);
    return upperAt != order.end() && lowerAt != order.end() && upperAt > lowerAt;
}
