/*
 * Queues reports of the finger and hands them out so that each frame sees at most one press or
 * release.
 */
#include "platform/input/input.h"

#include <deque>

namespace zb {
namespace {

struct Finger {
    Vec2 position{0};
    bool held = false;
};

std::deque<Finger> reported;
Finger current;
bool wasHeld = false;

}  // namespace

Vec2 Input::PointerPosition() { return current.position; }
bool Input::IsHeld() { return current.held; }
bool Input::WasPressed() { return current.held && !wasHeld; }
bool Input::WasReleased() { return !current.held && wasHeld; }

void Input::Report(Vec2 position, bool held) { reported.push_back({position, held}); }

void Input::BeginFrame() {
    wasHeld = current.held;
    // A press and a release reported together take two frames; moves before a change collapse into
    // one.
    for (; !reported.empty() && current.held == wasHeld; reported.pop_front()) current = reported.front();
}

}  // namespace zb
