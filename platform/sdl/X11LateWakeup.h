// SDL wakes its wait for events by sending an event to the window over a second X
// connection of its own. One sent just before the window closes can reach the X server
// after the window is gone; the server then answers that connection with an error, and
// Xlib's default handler ends the program with code 1 when SDL closes it at the end.
#pragma once

namespace kv::platform {

// From now on that one error (a "bad window" for an event sent) is passed over; every
// other X error goes to Xlib's default handler as before. Called before SDL starts, so
// that SDL, which puts back the handler it found when it closes its connections, puts
// back this one. Does nothing where the X library cannot be loaded.
void passOverLateWakeups();

}  // namespace kv::platform
