// The plug-in for screen readers: ATK's root and toolkit for a program that has no toolkit, ATK's
// bridge to AT-SPI, and GLib's main context, which the shell's loop turns.
#include <atk-bridge.h>
#include <atk/atk.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/x11/AccessibilityBridge.h"
#include "platform/x11/AtkParts.h"

namespace {

// The application: the root of the tree, whose children are the windows open.
struct RachRoot {
  // GObject needs the parent's structure first, so that a pointer to the root is also a pointer to
  // its AtkObject.
  AtkObject parent;
  // Holds one reference to each frame; a frame's position here is its child index for the reader.
  GPtrArray* frames;
};
struct RachRootClass {
  AtkObjectClass parent;
};

// The macro makes rach_root_get_type and expects rach_root_init and rach_root_class_init by
// exactly these names.
G_DEFINE_TYPE(RachRoot, rach_root, ATK_TYPE_OBJECT)

RachRoot* Root(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_CAST(object, rach_root_get_type(), RachRoot);
}

void rach_root_init(RachRoot* root) {
  root->frames = g_ptr_array_new_with_free_func(g_object_unref);
}

gint RootChildren(AtkObject* object) { return static_cast<gint>(Root(object)->frames->len); }

AtkObject* RootChild(AtkObject* object, gint index) {
  GPtrArray* frames = Root(object)->frames;
  if (index < 0 || static_cast<guint>(index) >= frames->len) return nullptr;
  // ATK's ref_child hands the caller a reference of its own, beside the one that the array keeps.
  return ATK_OBJECT(g_object_ref(g_ptr_array_index(frames, index)));
}

void rach_root_class_init(RachRootClass* type) {
  ATK_OBJECT_CLASS(type)->get_n_children = RootChildren;
  ATK_OBJECT_CLASS(type)->ref_child = RootChild;
}

// Made once by BeTheToolkit and kept when a bridge is deleted, so a later bridge finds the same
// root.
AtkObject* TheRoot = nullptr;

AtkObject* RootObject() { return TheRoot; }
const gchar* ToolkitName() { return "rachmistrzyk"; }
const gchar* ToolkitVersion() { return PROGRAM_VERSION; }

// The bridge hears the objects' signals through emission hooks that the toolkit sets for it, on
// events named "Toolkit:Type:signal".
struct TListener {
  guint Signal;
  gulong Hook;
};
std::map<guint, TListener> Listeners;
// Starts at 1 because AddListener returns 0 for an event it cannot hook.
guint NextListener = 1;

// "Atk:AtkObject:children-changed" is looked up as the signal children-changed of the type
// AtkObject. An event without three pieces, an unknown type or an unknown signal gives 0 and sets
// no hook.
guint AddListener(GSignalEmissionHook listener, const gchar* event) {
  gchar** names = g_strsplit(event, ":", 3);
  guint id = 0;
  const GType type = g_strv_length(names) == 3 ? g_type_from_name(names[1]) : 0;
  if (type != 0) {
    // A signal is found only once its type has been made.
    if (G_TYPE_IS_INTERFACE(type))
      g_type_default_interface_ref(type);
    else
      g_type_class_ref(type);
    const guint signal = g_signal_lookup(names[2], type);
    if (signal != 0) {
      id = NextListener++;
      // The detail 0 hears the signal with every detail, so one hook catches both
      // children-changed::add and children-changed::remove.
      Listeners[id] = {signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)};
    }
  }
  g_strfreev(names);
  return id;
}

void RemoveListener(guint id) {
  auto found = Listeners.find(id);
  if (found == Listeners.end()) return;
  g_signal_remove_emission_hook(found->second.Signal, found->second.Hook);
  Listeners.erase(found);
}

void BeTheToolkit() {
  // The class reference is kept, so the functions set here stay in place.
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->add_global_event_listener = AddListener;
  util->remove_global_event_listener = RemoveListener;
  util->get_root = RootObject;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  if (TheRoot == nullptr) {
    TheRoot = ATK_OBJECT(g_object_new(rach_root_get_type(), nullptr));
    TheRoot->role = ATK_ROLE_APPLICATION;
    atk_object_set_name(TheRoot, "rachmistrzyk");
  }
}

class TAtkBridge final : public TAccessibilityBridge {
 public:
  // GLib lets only the thread that owns a context prepare, query, check and dispatch it, so the
  // bridge must be made, used and deleted on the loop's thread.
  TAtkBridge() : context_(g_main_context_default()) { g_main_context_acquire(context_); }
  ~TAtkBridge() override {
    if (started_) atk_bridge_adaptor_cleanup();
    g_main_context_release(context_);
  }
  TAtkBridge(const TAtkBridge&) = delete;
  TAtkBridge& operator=(const TAtkBridge&) = delete;

  bool Start() {
    // ATK's bridge asks for the root and sets its listeners while it starts, so these functions
    // must be in place before it.
    BeTheToolkit();
    started_ = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
    return started_;
  }

  void FrameOpened(TAccessibleFrame& host, const std::string& liveText) override {
    GPtrArray* frames = Root(TheRoot)->frames;
    AtkObject* frame = NewAccessibleFrame(host, liveText, TheRoot, Queue, this);
    // The array takes over the reference that the new frame came with. The frame goes in before
    // the signal, so that a listener asking for the child at that index finds it.
    g_ptr_array_add(frames, frame);
    g_signal_emit_by_name(TheRoot, "children-changed::add", frames->len - 1, frame);
    g_signal_emit_by_name(frame, "create");
  }

  void FrameClosed(TAccessibleFrame& host) override {
    GPtrArray* frames = Root(TheRoot)->frames;
    for (guint i = 0; i < frames->len; ++i) {
      auto* frame = static_cast<AtkObject*>(g_ptr_array_index(frames, i));
      if (AccessibleFrameHost(frame) != &host) continue;
      // Removal drops the array's reference; this one keeps the frame alive until its last signals
      // are out. They carry the index that it had.
      g_object_ref(frame);
      g_ptr_array_remove_index(frames, i);
      CloseAccessibleFrame(frame);
      g_signal_emit_by_name(TheRoot, "children-changed::remove", i, frame);
      g_object_unref(frame);
      break;
    }
    // A waiting press holds a bare pointer to its window, which may not outlive this call.
    presses_.erase(
        std::remove_if(presses_.begin(), presses_.end(),
                       [&](const TAccessiblePress& press) { return press.first == &host; }),
        presses_.end());
  }

  void FrameActivated(TAccessibleFrame& host, bool active) override {
    if (AtkObject* frame = Find(host)) ActivateAccessibleFrame(frame, active);
  }

  void LiveTextChanged(TAccessibleFrame& host, const std::string& text) override {
    if (AtkObject* frame = Find(host)) ChangeAccessibleLiveText(frame, text);
  }

  void Prepare(std::vector<pollfd>& descriptors, int& timeout) override {
    g_main_context_prepare(context_, &priority_);
    gint wait = -1;
    gint count = 0;
    // The query returns how many descriptors it needs: with room for 0 and 3 needed, the array
    // grows to 3 and a second query fills it.
    while ((count = g_main_context_query(context_, priority_, &wait, polled_.data(),
                                         static_cast<gint>(polled_.size()))) >
           static_cast<gint>(polled_.size()))
      polled_.resize(static_cast<std::size_t>(count));
    polled_.resize(static_cast<std::size_t>(count));
    // If the shell already put in 2 descriptors, GLib's begin at index 2. Dispatch reads them back
    // from there, so the caller must keep their order between the two calls.
    first_ = descriptors.size();
    for (const GPollFD& polled : polled_)
      descriptors.push_back(pollfd{polled.fd, static_cast<short>(polled.events), 0});
    // A press still waiting must not sleep through the poll.
    if (!presses_.empty()) wait = 0;
    // The shorter wait wins and -1 means none: 500 with GLib's 200 gives 200, 100 stays 100, and
    // -1 becomes 200.
    if (wait >= 0 && (timeout < 0 || wait < timeout)) timeout = wait;
  }

  void Dispatch(const std::vector<pollfd>& descriptors) override {
    for (std::size_t i = 0; i < polled_.size() && first_ + i < descriptors.size(); ++i)
      polled_[i].revents = static_cast<gushort>(descriptors[first_ + i].revents);
    // Checked even when no descriptor is ready, since timers and idle work may be due.
    if (g_main_context_check(context_, priority_, polled_.data(),
                             static_cast<gint>(polled_.size())))
      g_main_context_dispatch(context_);
  }

  // Leaves the queue empty, so each press is handed out once.
  std::vector<TAccessiblePress> TakePresses() override { return std::exchange(presses_, {}); }

 private:
  // Called by a button's action with the `this` given in FrameOpened; it only stores the press,
  // for TakePresses to hand over.
  static void Queue(TAccessibleFrame& host, std::size_t index, void* bridge) {
    static_cast<TAtkBridge*>(bridge)->presses_.emplace_back(&host, index);
  }

  // Lends the frame without a new reference; null for a window that is not open, and the callers
  // then do nothing.
  AtkObject* Find(TAccessibleFrame& host) const {
    GPtrArray* frames = Root(TheRoot)->frames;
    for (guint i = 0; i < frames->len; ++i) {
      auto* frame = static_cast<AtkObject*>(g_ptr_array_index(frames, i));
      if (AccessibleFrameHost(frame) == &host) return frame;
    }
    return nullptr;
  }

  GMainContext* context_;
  bool started_ = false;
  // Set by Prepare, and needed unchanged by the check in Dispatch of the same turn.
  gint priority_ = 0;
  std::vector<GPollFD> polled_;
  std::size_t first_ = 0;
  std::vector<TAccessiblePress> presses_;
};

}  // namespace

extern "C" TAccessibilityBridge* RachmistrzykAccessibilityBridge() {
  auto bridge = new TAtkBridge;
  if (bridge->Start()) return bridge;
  // The adaptor did not start, so the destructor skips its cleanup and only releases the context.
  delete bridge;
  return nullptr;
}
