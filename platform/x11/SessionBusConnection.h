// A connection to the session bus: the first of its sockets that takes this user in, ready for
// messages.
#pragma once

// A non-blocking socket to the session bus, authenticated (EXTERNAL, as this process's user) and
// past BEGIN, or -1 when there is no bus or none answers OK within a second.
int OpenSessionBus();
