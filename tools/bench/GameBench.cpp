/*
 * Plays a furnished board through the rig and gathers figures, notes and pictures on the way. Run
 * enters the board, scrolls it with drawing, without it and zoomed out, and plays the turns last.
 * The measuring itself happens in OnStepped, which looks at the flags that the phases set:
 * ScrollingFrame and WorstFrameOfTurns clear the shared m_Times, switch the timing on, play, and
 * switch it off. Drawing is switched on the host, so each phase depends on the state that the one
 * before it left.
 */
#include "tools/bench/GameBench.h"

#include "board/scene/camera/GameCameraController.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "engine/graphics/CubeRenderer.h"
#include "engine/graphics/Enabled.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gpu/Gpu.h"
#include "tools/bench/BenchAccount.h"
#include "tools/rig/Memory.h"
#include "tools/rig/Targets.h"

#include <fmt/format.h>

namespace {

constexpr float TurnPatience = 120;
/// Each drag of the board lasts this many frames, and goes this far from the middle of the screen.
constexpr int DragFrames = 20;
constexpr float DragReach = 300;
constexpr int TimedDrags = 8;
constexpr float DefaultZoom = GameCameraController::ZoomSizeDefault;
constexpr float ZoomedOut = GameCameraController::ZoomSizeMax;
constexpr size_t SlowFramesNoted = 8;
constexpr double Megabyte = 1024.0 * 1024.0;
/// The dice are pictured this many frames after more of them come out, once they have settled.
constexpr int DiceShotFrame = 12;

bool IsBoardUncovered() {
    return World::Current().SceneName() == "GameScene" && Rig::IsUncovered();
}

} // namespace

GameBench::GameBench(std::filesystem::path content, std::filesystem::path folder, std::filesystem::path shots)
    : Rig(std::move(content), std::move(folder)), m_Shots(std::move(shots)) {}

GameBench::Figures GameBench::Run() {
    Figures figures{.boardLoadMilliseconds = EnterFurnishedBoard()};
    NoteMemory("the board's first drawing");
    Shoot("board");

    Host().SetDrawingEveryFrame(true);
    // NoteDrawing reads the renderer's last drawing, so it has to follow the scrolling whose view
    // it names, before the zoom or the picture changes.
    figures.boardFrameMilliseconds = ScrollingFrame();
    NoteDrawing("board");
    NoteMemory("scrolling");
    Host().SetDrawingEveryFrame(false);
    // The same drags with drawing off leave the cost of the game's logic alone.
    figures.logicFrameMilliseconds = ScrollingFrame();

    Host().SetDrawingEveryFrame(true);
    ZoomTo(ZoomedOut);
    figures.zoomedOutFrameMilliseconds = ScrollingFrame();
    NoteDrawing("zoomed out");
    NoteMemory("scrolling zoomed out");
    Shoot("zoomed-out");
    ZoomTo(DefaultZoom);
    // A peak never falls again, so this one is read before the turns can raise it.
    figures.peakMegabytes = PeakResidentMegabytes();

    figures.worstFrameMilliseconds = WorstFrameOfTurns();
    figures.peakAfterTurnsMegabytes = PeakResidentMegabytes();
    NoteMemory("the turns");
    Shoot("after-turns");
    return figures;
}

double GameBench::FirstFrameAt() {
    Launch();
    Host().SetDrawingEveryFrame(true);
    Step();
    return FrameTimes::Now();
}

void GameBench::OnStepped() {
    if (m_IsTiming) m_Times.Add(LastFrameMilliseconds());
    if (m_IsNotingSlowFrames) NoteIfSlow(LastFrameMilliseconds());
    if (m_IsNotingSlowFrames && !m_Shots.empty()) ShootFlyingDice();
    if (m_LoginAnsweredAt == 0) {
        // The two moments are each noted once, zero meaning not yet. The else lets the board count
        // as uncovered only on a step after the one that saw the login.
        if (!Server().Requests("user/login").empty()) m_LoginAnsweredAt = FrameTimes::Now();
    } else if (m_BoardUncoveredAt == 0 && IsBoardUncovered()) {
        m_BoardUncoveredAt = FrameTimes::Now();
    }
}

// The frames between the two moments are stepped without drawing, as the fixed waits of fades and animations would
// otherwise count; the first drawn frame of the board, which uploads its pictures, is added.
double GameBench::EnterFurnishedBoard() {
    LaunchPrepared();
    EditAccount(BenchAccount::Furnish);
    Host().SetDrawingEveryFrame(true);
    Step();
    NoteMemory("the title");
    Host().SetDrawingEveryFrame(false);
    // A login kept from the launch would otherwise be taken for this entry's on the next step, so
    // both the requests and the moments start afresh.
    Server().ForgetRequests();
    m_LoginAnsweredAt = m_BoardUncoveredAt = 0;
    EnterBoard();
    Host().SetDrawingEveryFrame(true);
    Step();
    const double firstDrawing = LastFrameMilliseconds();
    Host().SetDrawingEveryFrame(false);
    m_Play.WaitForTurn(TurnPatience);
    // With the login seen at 1000, the board uncovered at 1850 and a first drawing of 60 ms, this
    // gives 910.
    return m_BoardUncoveredAt - m_LoginAnsweredAt + firstDrawing;
}

double GameBench::ScrollingFrame() {
    const Vec2 middle = ScreenMiddle();
    const std::array<Vec2, 4> ends = {Vec2(DragReach, 0), Vec2(0, DragReach / 2), Vec2(-DragReach, 0),
                                      Vec2(0, -DragReach / 2)};
    // An untimed drag goes first, so that what the start of the scrolling costs stays out of the
    // median.
    Drag(middle, middle + ends[0], DragFrames);
    m_Times.Clear();
    m_IsTiming = true;
    // Eight drags go through the four ends twice, each direction being answered by its opposite. A
    // sideways drag covers 600 px, a vertical one 300, in 20 frames.
    for (int drag = 0; drag < TimedDrags; ++drag) {
        const Vec2 reach = ends[drag % ends.size()];
        Drag(middle - reach, middle + reach, DragFrames);
    }
    m_IsTiming = false;
    return m_Times.Median();
}

void GameBench::ZoomTo(float size) {
    const auto& camera = GameCameraController::Instance();
    // A negative notch makes the orthographic size grow, which zooms out. The wheel turns one
    // notch at a time until the size reaches or passes the wanted one, so the test has to follow
    // the direction; a size already reached turns nothing.
    const float notch = size > camera->GetOrthographicSize() ? -1.0f : 1.0f;
    WaitUntil("the zoom", [&] {
        const float now = camera->GetOrthographicSize();
        if (notch < 0 ? now >= size : now <= size) return true;
        Host().GetInput().TurnWheel(notch);
        return false;
    });
    Wait(TouchGuardSeconds);
}

double GameBench::WorstFrameOfTurns() {
    // Counted before the first turn, as ShootFlyingDice takes any larger number for dice in
    // flight.
    m_DiceAtRest = DiceShown();
    m_Times.Clear();
    m_IsTiming = m_IsNotingSlowFrames = true;
    for (int turn = 0; turn < BenchAccount::Turns; ++turn) {
        PlayTurnWithThreeDice();
        // The stand-in keeps every call and its answer for the rig, which the turns need no more than a player does.
        Server().ForgetRequests();
    }
    m_IsTiming = m_IsNotingSlowFrames = false;
    for (const auto& [milliseconds, situation] : m_Slow) {
        m_SlowestFrames.push_back(fmt::format("{:.1f} ms: {}", milliseconds, situation));
    }
    return m_Times.Longest();
}

void GameBench::PlayTurnWithThreeDice() {
    m_Play.WaitForTurn(TurnPatience);
    UseThreeDice();
    m_Play.WaitForTurn(TurnPatience);
    m_Play.Roll();
    const std::vector<GridPanel*> lit = m_Play.LitPanels();
    // With no panel lit there is nothing to choose, and the turn goes on by itself to the next
    // wait.
    if (!lit.empty()) m_Play.WalkTo(*lit.back());
    // Waiting here for the player's next turn keeps the frames that follow the walk, the rival's
    // among them, inside the timing.
    m_Play.WaitForTurn(TurnPatience);
}

void GameBench::UseThreeDice() {
    Tap("items");
    WaitForDialog(MenuDialogId::ItemUse);
    const std::string item = "item" + std::to_string(MasterBoarditemsDefine::BOARDITEM_DICE_ADD_2);
    // When the item cannot be reached, the window is closed again and the turn is played without
    // it.
    if (!ReachOf(item).point) {
        Tap("close");
        return WaitForNoDialog();
    }
    Tap(item);
    Tap("yes");
    WaitForNoDialog();
}

void GameBench::NoteDrawing(std::string_view view) {
    const Renderer::Statistics& drawn = Renderer::Current().LastDrawing();
    m_Drawings.push_back(fmt::format("{}: {} drawables in {} batches, {} triangles", view, drawn.drawables,
                                     drawn.batches, drawn.triangles));
}

void GameBench::NoteIfSlow(double milliseconds) {
    // m_Slow holds at most eight frames, slowest first. When it is full and ends with 40 ms, a
    // frame of 40 is dropped here, while one of 41 pushes the last out. Leaving early also spares
    // the ordinary frames the cost of describing the situation.
    if (m_Slow.size() == SlowFramesNoted && milliseconds <= m_Slow.back().first) return;
    if (m_Slow.size() == SlowFramesNoted) m_Slow.pop_back();
    const double endedAt = FrameTimes::Now();
    const std::string situation = fmt::format("frame {} from {:.1f} ms on the steady clock, {}", Time::FrameCount(),
                                              endedAt - milliseconds, Situation());
    // Searching with greater keeps the descending order, and a frame as slow as an earlier one
    // goes behind it.
    m_Slow.insert(
        std::ranges::upper_bound(m_Slow, milliseconds, std::greater(), &std::pair<double, std::string>::first),
        {milliseconds, situation});
}

void GameBench::NoteMemory(std::string_view moment) {
    const Gpu* gpu = Gpu::Current();
    const double deviceBytes = gpu ? static_cast<double>(gpu->TextureBytes()) : 0;
    m_MemoryNotes.push_back(fmt::format("after {}: at most {:.0f} MB so far; textures {:.0f} MB on the device, "
                                        "{:.0f} MB of pixels beside and {:.0f} MB decoded for their upload",
                                        moment, PeakResidentMegabytes(), deviceBytes / Megabyte,
                                        static_cast<double>(Texture::HeldPixelBytes()) / Megabyte,
                                        static_cast<double>(TexturePicture::WaitingBytes()) / Megabyte));
}

std::ptrdiff_t GameBench::DiceShown() {
    // Every enabled drawable that is a CubeRenderer counts as a die.
    const auto isDie = [](const Drawable* drawable) { return dynamic_cast<const CubeRenderer*>(drawable) != nullptr; };
    return std::ranges::count_if(Enabled<Drawable>::All(), isDie);
}

void GameBench::ShootFlyingDice() {
    if (DiceShown() <= m_DiceAtRest) {
        m_DiceFrames = 0;
        return;
    }
    // The count runs on past 12 and returns to zero only when the extra dice are gone, so each
    // showing gives one picture.
    if (++m_DiceFrames == DiceShotFrame) Shoot(fmt::format("dice-{:02}", ++m_DiceShots));
}

void GameBench::Shoot(std::string_view name) {
    if (m_Shots.empty()) return;
    std::filesystem::create_directories(m_Shots);
    Host().SaveScreenshot(m_Shots / (std::string(name) + ".png"));
}
