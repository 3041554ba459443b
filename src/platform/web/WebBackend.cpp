#include "platform/web/WebBackend.h"

#include <emscripten.h>

namespace orb {

namespace {

EM_JS(void, orb_canvas_size, (int width, int height), {
  Module.canvas.width = width;
  Module.canvas.height = height;
});

// The page's Clipboard API answers later: a paste comes back through orb_web_text as typed text.
EM_JS(void, orb_clipboard_copy, (const char* text), { Module.orbCopyText(UTF8ToString(text)); });
EM_JS(void, orb_clipboard_paste, (), { Module.orbPasteText(); });
EM_JS(void, orb_text_entry_focus, (int focused), { Module.orbTextEntry(focused !== 0); });

}  // namespace

void WebBackend::CopyText(const std::string& text) { orb_clipboard_copy(text.c_str()); }

void WebBackend::RequestPaste() { orb_clipboard_paste(); }

void WebBackend::TextEntryFocus(bool focused) { orb_text_entry_focus(focused ? 1 : 0); }

WebBackend::WebBackend(const AssetReader& assets, Vec2 screen) : screen_(screen), renderer_(assets) {
  SetScreenSize(screen);
}

void WebBackend::SetScreenSize(Vec2 size) {
  screen_ = size;
  orb_canvas_size(static_cast<int>(size.x), static_cast<int>(size.y));
}

void WebBackend::Push(const InputEvent& event) {
  // The size changes before the event is queued, so ScreenSize() is already new when the game
  // polls the Resize.
  if (event.kind == InputEvent::Kind::Resize) SetScreenSize(event.position);
  pending_.push_back(event);
}

void WebBackend::PollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace orb
