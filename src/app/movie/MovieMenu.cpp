/*
 * Loads the movie on start and turns the player's events into two flags, ready and end, which the
 * scene's steps poll. Finishing, failing and skipping all go through EndMovieCallback, which also
 * hides the picture.
 */
#include "app/movie/MovieMenu.h"

#include "engine/movie/MoviePlayer.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/sound/SoundManager.h"
#include "net/content/AssetBundleAddress.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(MovieMenu, Component) {
    FIELD(m_MovieImage);
    FIELD(m_View);
    FIELD(m_MovieControl);
    HANDLER(OnMovieTap);
}

namespace {

constexpr int TapsToSkip = 2;
constexpr float HiddenSeconds = 0.4f;
const Color Shown{1, 1, 1, 1};
const Color Hidden{0, 0, 0, 1};

} // namespace

void MovieMenu::OnStarted() {
    MenuSysManager::Instance()->SetTouchEnable(true);
    // The callbacks are bound before Load, so that no early event is lost.
    m_MovieControl->ready.Add(this, &MovieMenu::ReadyMovieCallback);
    m_MovieControl->ended.Add(this, &MovieMenu::EndMovieCallback);
    m_MovieControl->failed.Add(this, &MovieMenu::EndMovieCallback);
    m_MovieControl->Load(AssetBundleAddress::GetMovieFilePath());
}

void MovieMenu::PlayMovie() {
    m_MovieControl->Play();
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->JinglePlay("JNG_opening");
    StartRoutine(ShowPicture());
}

void MovieMenu::StopMovie() {
    if (m_MovieControl) m_MovieControl->Stop();
}

void MovieMenu::OnMovieTap() {
    // The first tap only counts (1 < 2) and the second skips. Taps before playback count too, and
    // those after the end do nothing.
    if (++m_MovieTapCount < TapsToSkip || m_movieEnd) return;
    m_MovieControl->Pause();
    EndMovieCallback();
}

void MovieMenu::DestroyObjects() {
    StopMovie();
    if (m_MovieControl) m_MovieControl->Destroy();
    if (m_View) m_View->Destroy();
}

Routine MovieMenu::ShowPicture() {
    co_await Seconds(HiddenSeconds);
    // A movie skipped during the delay must stay hidden, so the flag is checked after the wait.
    if (!m_movieEnd) m_MovieImage->color = Shown;
}

void MovieMenu::ReadyMovieCallback() {
    m_movieReady = true;
    m_MovieImage->texture = m_MovieControl->Picture();
}

void MovieMenu::EndMovieCallback() {
    m_movieEnd = true;
    m_MovieImage->color = Hidden;
}
