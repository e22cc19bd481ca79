/*
 * Numbers the motions by position, from Idle at 0 to FriendCross at 27, so an insertion shifts
 * every motion after it.
 */
#pragma once

/// The motions of board pieces and talk characters.
enum class MotionType {
    Idle,
    Walk,
    Happy,
    Sad,
    Down,
    Up,
    Laugh,
    HappyLoop,
    Corde01,
    Corde02,
    Corde03,
    DemoTalk1,
    DemoTalk2,
    DemoCry,
    DemoJoy,
    DemoWorry,
    DemoTerrible,
    DemoOops,
    DemoIdle,
    DemoHappy,
    DemoLaugh,
    DemoSad,
    DemoTut,
    DemoRegret,
    DemoPrease,
    DemoIdle2,
    DemoPicture,
    FriendCross
};
