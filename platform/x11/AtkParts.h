// The program's windows and their parts as ATK objects: a frame per window, a part per accessible
// part of it, and the frame's notification, which speaks each new text of the live region to
// readers that present no text change of a static text.
#pragma once

#include <atk/atk.h>

#include <string>

#include "platform/x11/AccessibilityBridge.h"

// Where a part's press goes: the bridge queues it for the shell's loop.
using TPressQueue = void (*)(TAccessibleFrame& frame, std::size_t index, void* queue);

// A frame for `host`, its parts made at once (they are always the same), its live region saying
// `liveText`, a child of `parent`.
AtkObject* NewAccessibleFrame(TAccessibleFrame& host, const std::string& liveText,
                              AtkObject* parent, TPressQueue press, void* queue);
// The frame's window is gone: the frame and its parts answer as defunct from now on.
void CloseAccessibleFrame(AtkObject* frame);
TAccessibleFrame* AccessibleFrameHost(AtkObject* frame);
// Tells the frame's readers that its live region now says `text`.
void ChangeAccessibleLiveText(AtkObject* frame, const std::string& text);
void ActivateAccessibleFrame(AtkObject* frame, bool active);
