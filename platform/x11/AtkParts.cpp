// The frame, part, button and text objects that ATK's bridge shows to AT-SPI, each asking its
// window for what it says at the moment it is asked.
#include "platform/x11/AtkParts.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::size_t Notification = SIZE_MAX;

struct RachFrame {
  AtkObject parent;
  TAccessibleFrame* host;  // null once the window has gone
  GPtrArray* parts;        // the parts' objects, the notification last
  std::size_t live;        // the index of the live region's part; Notification when there is none
  gboolean active;
  TPressQueue press;
  void* queue;
};
struct RachFrameClass {
  AtkObjectClass parent;
};

struct RachPart {
  AtkObject parent;
  RachFrame* frame;  // the frame holds its parts, so it outlives them
  std::size_t index;
  gchar* text;  // what the live region or the notification says; null: the window's name for it
  gchar* name;  // the window's name for it when last asked
  gboolean shown;
};
struct RachPartClass {
  AtkObjectClass parent;
};
struct RachButton {
  RachPart parent;
};
struct RachButtonClass {
  RachPartClass parent;
};
struct RachText {
  RachPart parent;
};
struct RachTextClass {
  RachPartClass parent;
};

void FrameComponent(AtkComponentIface* component);
void FrameWindow(AtkWindowIface*) {}
void PartComponent(AtkComponentIface* component);
void ButtonAction(AtkActionIface* action);
void TextText(AtkTextIface* text);

G_DEFINE_TYPE_WITH_CODE(RachFrame, rach_frame, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, FrameComponent)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, FrameWindow))
G_DEFINE_TYPE_WITH_CODE(RachPart, rach_part, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, PartComponent))
G_DEFINE_TYPE_WITH_CODE(RachButton, rach_button, rach_part_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ButtonAction))
G_DEFINE_TYPE_WITH_CODE(RachText, rach_text, rach_part_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextText))

RachFrame* Frame(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_CAST(object, rach_frame_get_type(), RachFrame);
}
RachPart* Part(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_CAST(object, rach_part_get_type(), RachPart);
}

// What the window says of the part now; nothing once the window has gone.
std::optional<TAccessiblePart> HostPart(const RachPart* part) {
  const RachFrame* frame = part->frame;
  if (frame == nullptr || frame->host == nullptr) return std::nullopt;
  const std::size_t index = part->index == Notification ? frame->live : part->index;
  std::vector<TAccessiblePart> parts = frame->host->Parts();
  if (index >= parts.size()) return std::nullopt;
  return parts[index];
}

TRect ScreenPlace(const RachFrame* frame) {
  return frame->host != nullptr ? frame->host->ScreenPlace() : TRect{};
}

// The place of `bounds`, in the client area, in the coordinates that the reader asks for.
void Extents(const RachFrame* frame, const TRect& bounds, AtkCoordType coordinates, gint* x,
             gint* y, gint* width, gint* height) {
  int left = bounds.Left, top = bounds.Top;
  if (coordinates == ATK_XY_SCREEN) {
    const TRect place = ScreenPlace(frame);
    left += place.Left;
    top += place.Top;
  }
  *x = left;
  *y = top;
  *width = bounds.Width();
  *height = bounds.Height();
}

gint IndexInParent(AtkObject* object) {
  AtkObject* parent = atk_object_get_parent(object);
  if (parent == nullptr) return -1;
  const gint count = atk_object_get_n_accessible_children(parent);
  for (gint i = 0; i < count; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(parent, i);
    if (child != nullptr) g_object_unref(child);
    if (child == object) return i;
  }
  return -1;
}

AtkStateSet* States(bool there) {
  AtkStateSet* states = atk_state_set_new();
  if (!there) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  const AtkStateType shown[] = {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                ATK_STATE_SHOWING};
  atk_state_set_add_states(states, const_cast<AtkStateType*>(shown), G_N_ELEMENTS(shown));
  return states;
}

// The frame.

void rach_frame_init(RachFrame* frame) {
  frame->parts = g_ptr_array_new_with_free_func(g_object_unref);
  frame->live = Notification;
}

void FrameFinalize(GObject* object) {
  g_ptr_array_unref(Frame(object)->parts);
  G_OBJECT_CLASS(rach_frame_parent_class)->finalize(object);
}

gint FrameChildren(AtkObject* object) {
  const RachFrame* frame = Frame(object);
  return frame->host != nullptr ? static_cast<gint>(frame->parts->len) : 0;
}

AtkObject* FrameChild(AtkObject* object, gint index) {
  RachFrame* frame = Frame(object);
  if (frame->host == nullptr || index < 0 || static_cast<guint>(index) >= frame->parts->len)
    return nullptr;
  return ATK_OBJECT(g_object_ref(g_ptr_array_index(frame->parts, index)));
}

AtkStateSet* FrameStates(AtkObject* object) {
  const RachFrame* frame = Frame(object);
  AtkStateSet* states = States(frame->host != nullptr);
  if (frame->host != nullptr && frame->active) atk_state_set_add_state(states, ATK_STATE_ACTIVE);
  return states;
}

void rach_frame_class_init(RachFrameClass* type) {
  G_OBJECT_CLASS(type)->finalize = FrameFinalize;
  AtkObjectClass* object = ATK_OBJECT_CLASS(type);
  object->get_n_children = FrameChildren;
  object->ref_child = FrameChild;
  object->ref_state_set = FrameStates;
  object->get_index_in_parent = IndexInParent;
}

void FrameExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                  AtkCoordType coordinates) {
  const RachFrame* frame = Frame(component);
  const TRect place = ScreenPlace(frame);
  Extents(frame, TRect{0, 0, place.Width(), place.Height()}, coordinates, x, y, width, height);
}

AtkLayer FrameLayer(AtkComponent*) { return ATK_LAYER_WINDOW; }

void FrameComponent(AtkComponentIface* component) {
  component->get_extents = FrameExtents;
  component->get_layer = FrameLayer;
}

// A part.

void rach_part_init(RachPart*) {}

void PartFinalize(GObject* object) {
  g_free(Part(object)->text);
  g_free(Part(object)->name);
  G_OBJECT_CLASS(rach_part_parent_class)->finalize(object);
}

const gchar* PartName(AtkObject* object) {
  RachPart* part = Part(object);
  if (part->text != nullptr) return part->text;
  std::optional<TAccessiblePart> seen = HostPart(part);
  if (!seen) return nullptr;
  // ATK hands out its objects' names without passing them on: the part keeps the last one.
  if (part->name == nullptr || seen->Name != part->name) {
    g_free(part->name);
    part->name = g_strdup(seen->Name.c_str());
  }
  return part->name;
}

AtkStateSet* PartStates(AtkObject* object) {
  RachPart* part = Part(object);
  std::optional<TAccessiblePart> seen = HostPart(part);
  if (!seen) return States(false);
  if (part->index == Notification && !part->shown) return atk_state_set_new();
  AtkStateSet* states = States(true);
  if (seen->Pressed) atk_state_set_add_state(states, ATK_STATE_PRESSED);
  return states;
}

AtkAttributeSet* Attribute(AtkAttributeSet* set, const char* name, const char* value) {
  auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attribute->name = g_strdup(name);
  attribute->value = g_strdup(value);
  return g_slist_append(set, attribute);
}

AtkAttributeSet* PartAttributes(AtkObject* object) {
  const RachPart* part = Part(object);
  if (part->frame == nullptr || part->index != part->frame->live) return nullptr;
  // Readers that follow live regions say each new text of the display without being asked.
  AtkAttributeSet* set = Attribute(nullptr, "live", "polite");
  set = Attribute(set, "container-live", "polite");
  return Attribute(set, "atomic", "true");
}

void rach_part_class_init(RachPartClass* type) {
  G_OBJECT_CLASS(type)->finalize = PartFinalize;
  AtkObjectClass* object = ATK_OBJECT_CLASS(type);
  object->get_name = PartName;
  object->ref_state_set = PartStates;
  object->get_attributes = PartAttributes;
  object->get_index_in_parent = IndexInParent;
}

void PartExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                 AtkCoordType coordinates) {
  const RachPart* part = Part(component);
  std::optional<TAccessiblePart> seen = HostPart(part);
  if (!seen) {
    *x = *y = *width = *height = -1;
    return;
  }
  Extents(part->frame, seen->Bounds, coordinates, x, y, width, height);
}

AtkLayer PartLayer(AtkComponent*) { return ATK_LAYER_WIDGET; }

void PartComponent(AtkComponentIface* component) {
  component->get_extents = PartExtents;
  component->get_layer = PartLayer;
}

// A button or the link: one action, which presses it.

void rach_button_init(RachButton*) {}
void rach_button_class_init(RachButtonClass*) {}

gint ButtonActions(AtkAction*) { return 1; }

gboolean ButtonPress(AtkAction* action, gint index) {
  RachPart* part = Part(action);
  RachFrame* frame = part->frame;
  if (index != 0 || frame == nullptr || frame->host == nullptr) return FALSE;
  // The press waits for the shell's loop: the reader's call is answered first, as a click's
  // would be, and an error box that the press opens does not hold it.
  frame->press(*frame->host, part->index, frame->queue);
  return TRUE;
}

const gchar* ButtonActionName(AtkAction* action, gint index) {
  if (index != 0) return nullptr;
  return atk_object_get_role(ATK_OBJECT(action)) == ATK_ROLE_LINK ? "Przejd\u017a"
                                                                  : "Naci\u015bnij";
}

void ButtonAction(AtkActionIface* action) {
  action->get_n_actions = ButtonActions;
  action->do_action = ButtonPress;
  action->get_name = ButtonActionName;
  action->get_localized_name = ButtonActionName;
}

// A text: the display, the notification and the error box's message.

void rach_text_init(RachText*) {}
void rach_text_class_init(RachTextClass*) {}

const gchar* TextOf(AtkText* text) {
  const gchar* shown = atk_object_get_name(ATK_OBJECT(text));
  return shown != nullptr ? shown : "";
}

gint TextLength(AtkText* text) { return static_cast<gint>(g_utf8_strlen(TextOf(text), -1)); }

gchar* TextBetween(AtkText* text, gint start, gint end) {
  const gint length = TextLength(text);
  if (end < 0 || end > length) end = length;
  start = CLAMP(start, 0, end);
  return g_utf8_substring(TextOf(text), start, end);
}

gunichar TextCharacter(AtkText* text, gint offset) {
  if (offset < 0 || offset >= TextLength(text)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(TextOf(text), offset));
}

gint TextCaret(AtkText*) { return 0; }

// The text is one line of one sentence: any unit but a letter is all of it.
gchar* TextUnitAt(AtkText* text, gint offset, bool letter, gint* start, gint* end) {
  const gint length = TextLength(text);
  if (letter && offset >= 0 && offset < length) {
    *start = offset;
    *end = offset + 1;
  } else {
    *start = 0;
    *end = length;
  }
  return TextBetween(text, *start, *end);
}

gchar* TextStringAt(AtkText* text, gint offset, AtkTextGranularity unit, gint* start, gint* end) {
  return TextUnitAt(text, offset, unit == ATK_TEXT_GRANULARITY_CHAR, start, end);
}

gchar* TextAt(AtkText* text, gint offset, AtkTextBoundary unit, gint* start, gint* end) {
  return TextUnitAt(text, offset, unit == ATK_TEXT_BOUNDARY_CHAR, start, end);
}

// The letters share the part's width evenly: the shell knows no letter's own place.
void TextCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* width, gint* height,
                          AtkCoordType coordinates) {
  gint left = 0, top = 0, partWidth = 0, partHeight = 0;
  PartExtents(ATK_COMPONENT(text), &left, &top, &partWidth, &partHeight, coordinates);
  const gint length = TextLength(text);
  if (length == 0 || offset < 0 || offset >= length) {
    *x = *y = *width = *height = -1;
    return;
  }
  *x = left + partWidth * offset / length;
  *y = top;
  *width = left + partWidth * (offset + 1) / length - *x;
  *height = partHeight;
}

gint TextSelections(AtkText*) { return 0; }

void TextText(AtkTextIface* text) {
  text->get_text = TextBetween;
  text->get_character_at_offset = TextCharacter;
  text->get_character_count = TextLength;
  text->get_caret_offset = TextCaret;
  text->get_text_at_offset = TextAt;
  text->get_string_at_offset = TextStringAt;
  text->get_character_extents = TextCharacterExtents;
  text->get_n_selections = TextSelections;
}

AtkRole RoleOf(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case TAccessibleRole::Link:
      return ATK_ROLE_LINK;
    case TAccessibleRole::StaticText:
      break;
  }
  return ATK_ROLE_STATIC;
}

AtkObject* NewPart(RachFrame* frame, std::size_t index, TAccessibleRole role) {
  const GType type =
      role == TAccessibleRole::StaticText ? rach_text_get_type() : rach_button_get_type();
  auto* object = ATK_OBJECT(g_object_new(type, nullptr));
  RachPart* part = Part(object);
  part->frame = frame;
  part->index = index;
  object->role = RoleOf(role);
  atk_object_set_parent(object, ATK_OBJECT(frame));
  return object;
}

}  // namespace

AtkObject* NewAccessibleFrame(TAccessibleFrame& host, const std::string& liveText,
                              AtkObject* parent, TPressQueue press, void* queue) {
  auto* object = ATK_OBJECT(g_object_new(rach_frame_get_type(), nullptr));
  RachFrame* frame = Frame(object);
  frame->host = &host;
  frame->press = press;
  frame->queue = queue;
  object->role = host.Alert() ? ATK_ROLE_ALERT : ATK_ROLE_FRAME;
  atk_object_set_name(object, host.Caption().c_str());
  atk_object_set_parent(object, parent);
  const std::vector<TAccessiblePart> parts = host.Parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    AtkObject* part = NewPart(frame, i, parts[i].Role);
    if (parts[i].Live && frame->live == Notification) {
      frame->live = i;
      Part(part)->text = g_strdup(liveText.c_str());
    }
    g_ptr_array_add(frame->parts, part);
  }
  if (frame->live != Notification) {
    AtkObject* notification = NewPart(frame, Notification, TAccessibleRole::StaticText);
    notification->role = ATK_ROLE_NOTIFICATION;
    Part(notification)->text = g_strdup(liveText.c_str());
    g_ptr_array_add(frame->parts, notification);
  }
  return object;
}

void CloseAccessibleFrame(AtkObject* object) {
  RachFrame* frame = Frame(object);
  frame->host = nullptr;
  g_signal_emit_by_name(object, "destroy");
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

TAccessibleFrame* AccessibleFrameHost(AtkObject* object) { return Frame(object)->host; }

void ChangeAccessibleLiveText(AtkObject* object, const std::string& text) {
  RachFrame* frame = Frame(object);
  if (frame->host == nullptr || frame->live == Notification) return;
  auto* live = static_cast<AtkObject*>(g_ptr_array_index(frame->parts, frame->live));
  RachPart* part = Part(live);
  if (text == part->text) return;
  // What a toolkit's label sends: the old text out, the new one in, the name changed; and the
  // announcement for readers that hear it.
  g_signal_emit_by_name(live, "text-remove", 0, TextLength(ATK_TEXT(live)), part->text);
  g_free(part->text);
  part->text = g_strdup(text.c_str());
  g_signal_emit_by_name(live, "text-insert", 0, TextLength(ATK_TEXT(live)), part->text);
  g_object_notify(G_OBJECT(live), "accessible-name");
  g_signal_emit_by_name(live, "announcement", part->text);
  // Orca 43 says the new name of the part it follows, and it follows the display of the window
  // that has the focus once its text changes; in another window, the notification shows the new
  // text, which such readers speak as it appears, once.
  if (frame->active) return;
  auto* notification =
      static_cast<AtkObject*>(g_ptr_array_index(frame->parts, frame->parts->len - 1));
  RachPart* shown = Part(notification);
  if (shown->shown) {
    shown->shown = FALSE;
    atk_object_notify_state_change(notification, ATK_STATE_SHOWING, FALSE);
  }
  g_free(shown->text);
  shown->text = g_strdup(text.c_str());
  g_object_notify(G_OBJECT(notification), "accessible-name");
  shown->shown = TRUE;
  atk_object_notify_state_change(notification, ATK_STATE_SHOWING, TRUE);
}

void ActivateAccessibleFrame(AtkObject* object, bool active) {
  RachFrame* frame = Frame(object);
  if (frame->host == nullptr || frame->active == active) return;
  frame->active = active;
  atk_object_notify_state_change(object, ATK_STATE_ACTIVE, active);
  g_signal_emit_by_name(object, active ? "activate" : "deactivate");
}
