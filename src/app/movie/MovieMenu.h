#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class MoviePlayer;
class RawImage;
} // namespace engine

/// The opening movie's view and player. The second tap skips the movie, and one that cannot be played ends at once.
class MovieMenu : public App::SingletonComponent<MovieMenu> {
public:
    bool IsMovieReady() const { return m_movieReady; }
    bool IsMovieEnd() const { return m_movieEnd; }

    void PlayMovie();
    void StopMovie();
    void OnMovieTap();
    void DestroyObjects();

    void OnStarted() override;

private:
    DESCRIBED;

    Routine ShowPicture();
    void ReadyMovieCallback();
    void EndMovieCallback();

    /// Tinted white it shows the movie, and black it hides it.
    Ref<RawImage> m_MovieImage;
    Ref<Object> m_View;
    Ref<MoviePlayer> m_MovieControl;
    bool m_movieReady = false;
    bool m_movieEnd = false;
    int m_MovieTapCount = 0;
};
