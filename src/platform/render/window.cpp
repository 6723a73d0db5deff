/*
 * Opens an SDL window with a renderer, translates its events for the input and the handlers, and
 * puts draw lists on the screen. PollEvents empties SDL's queue and, after each event, brings text
 * input in line with the focused field. Show lets the painter decide whether nothing, some areas
 * or the whole frame must be sent out. The two sides meet in the damage flag: window events and a
 * device reset set it, NeedsFrame reports it, and Show clears it after sending something.
 */
#include "platform/render/window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/render/frame_painter.h"
#include "platform/widgets/input.h"

namespace platform {
namespace {

constexpr int kWidth = static_cast<int>(kDesignSize.width);
constexpr int kHeight = static_cast<int>(kDesignSize.height);

[[noreturn]] void Fail() {
    throw std::runtime_error(fmt::format("Cannot open the window: {}", SDL_GetError()));
}

// Takes ownership of the object, or throws while SDL's error message is still the one that
// explains the null. A throw in the middle of Impl's initialisers destroys the members already
// built, so nothing stays open.
template <typename T>
SdlPtr<T> Required(T* object) {
    if (!object) Fail();
    return SdlPtr<T>(object);
}

struct VideoSystem {
    VideoSystem() {
        // The hints come before the start of the video system, which reads some of them only then.
        // They let the click that focuses the window also count as a click, allow the screen
        // saver, and leave an X11 compositor running.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // When this throws, the destructor does not run, so a failed start is not matched by a
        // quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

bool HasGraphicsDevice() {
    constexpr std::array kDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    // Only the existence of a path is tested, not the right to open it, and one path is enough.
    return std::ranges::any_of(kDevices, [](const char* path) { return access(path, F_OK) == 0; });
}

// Without a graphics device OpenGL is emulated, and loading the emulator takes longer, and more memory, than
// all the rest of the game. X11 can do without it. SDL_RENDER_DRIVER overrules the choice.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Video must be running by now, since the driver has no name before that and a null cannot be
    // compared as a string.
    if (HasGraphicsDevice() || SDL_GetCurrentVideoDriver() != std::string_view("x11")) {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    // Otherwise SDL might back the window's surface with an accelerated renderer, and so load
    // OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Covers only keys that edit or move. Typed characters arrive as text events instead, so other
// keys give nothing here.
std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

class Window::Impl {
public:
    Impl(const std::string& title, ResourceCache& resources, Input& input, Handlers handlers)
        : input_(input),
          handlers_(std::move(handlers)),
          window_(
              Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
          target_(Required(CreateRenderer(window_.get()))),
          painter_(*target_, resources) {
        SDL_RendererInfo info{};
        inParts_ = SDL_GetRendererInfo(target_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        SDL_SetWindowMinimumSize(window_.get(), kWidth / 4, kHeight / 4);
        // SDL may begin with text input switched on. Switching it off matches the empty field_,
        // from which FollowFocus works out what to change.
        SDL_StopTextInput();
    }

    void PollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
            // Done after each event, not once per batch, so that a click on a field has its effect
            // before the next event is handled.
            FollowFocus();
        }
        // Catches a focus that changed without any event, or a field that has moved since the last
        // poll.
        FollowFocus();
    }

    bool IsMinimized() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }
    bool NeedsFrame() const { return damaged_ || painter_.GetRenderer().NeedsAnotherFrame(); }

    // The software renderer draws into the window's own surface, which keeps the last frame, so that only
    // what changed is drawn and sent to the screen.
    void Show(const DrawList& list) {
        switch (painter_.Paint(list, inParts_, damaged_)) {
            case FramePainter::Painted::kNothing: return;
            case FramePainter::Painted::kWhole: SDL_RenderPresent(target_.get()); break;
            case FramePainter::Painted::kAreas: {
                const std::span<const SDL_Rect> areas = painter_.Areas();
                // SDL batches drawing commands, so they must be carried out before the surface's
                // areas are copied to the screen.
                SDL_RenderFlush(target_.get());
                SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
                break;
            }
        }
        damaged_ = false;
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: handlers_.close(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEMOTION: OnMotion(event.motion); break;
            // Uses the last known pointer position, and the precise amounts keep the fractions of
            // a smooth wheel or touchpad.
            case SDL_MOUSEWHEEL: input_.Wheel(pointer_, {event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_TEXTINPUT: input_.TextTyped(event.text.text); break;
            case SDL_TEXTEDITING: input_.TextComposing(event.edit.text); break;
            case SDL_KEYDOWN: OnKeyDown(event.key.keysym); break;
            case SDL_KEYUP:
                // Acts on release, so that holding the key down does not go back again and again.
                if (event.key.keysym.sym == SDLK_ESCAPE) handlers_.backKey();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // After a reset the contents of all textures are lost, so they must be made anew
                // and the whole frame drawn again.
                painter_.GetRenderer().ForgetTextures();
                damaged_ = true;
                break;
            default: break;
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        damaged_ = true;
        const bool left =
            event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED;
        // Clearing the flag here means that a later release of the button finds no touch, and the
        // input gets no end after the cancel.
        if (left && std::exchange(touching_, false)) input_.TouchCancelled();
    }

    void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        pointer_ = ToWorld(event.x, event.y);
        if (event.state == SDL_PRESSED) {
            // The bars beside the design area hide whatever lies there.
            touching_ = Rect::Of(kDesignSize).Contains(pointer_);
            if (touching_) input_.TouchBegan(pointer_);
        } else if (std::exchange(touching_, false)) {
            // A touch that began inside the design area also ends when the button is released over
            // the bars.
            input_.TouchEnded(pointer_);
        }
    }

    void OnMotion(const SDL_MouseMotionEvent& event) {
        // Kept up to date without a touch too, because the wheel needs it.
        pointer_ = ToWorld(event.x, event.y);
        if (touching_) input_.TouchMoved(pointer_);
    }

    // SDL repeats key-down events while a key is held, and they are not filtered, so a held
    // Backspace keeps deleting.
    void OnKeyDown(const SDL_Keysym& key) {
        if (IsPaste(key)) {
            if (const SdlPtr<char> text{SDL_GetClipboardText()}) input_.TextTyped(text.get());
        } else if (const std::optional<EditKey> editKey = ToEditKey(key.sym)) {
            input_.KeyPressed(*editKey);
        }
    }

    // Takes text input while a field has the focus, and tells the input method where that field is.
    void FollowFocus() {
        const std::optional<Rect> field = input_.FocusedBox();
        // Compares the boxes and not just whether there is one, so a field that moves gets its new
        // place reported.
        if (field == field_) return;
        if (field) {
            // The part outside the design area is cut off, and the rest is mapped from design to
            // window coordinates, which SDL expects.
            const Rect box = View().Bounds(field->Intersection(Rect::Of(kDesignSize)));
            const SDL_Rect rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                                static_cast<int>(box.height)};
            SDL_SetTextInputRect(&rect);
            // Going from one field straight to another only moves the rectangle, as text input is
            // already on.
            if (!field_) SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        field_ = field;
    }

    Transform View() const {
        PixelSize size;
        // Asks for the window's size and not the renderer's pixels, because mouse positions come
        // in the same units. On a high-density screen the two differ. Reading it on each call
        // means that a resize needs no extra handling.
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        return Letterbox(size);
    }

    Vec2 ToWorld(int x, int y) const {
        // A view without an inverse, which a degenerate window size could give, falls back to a
        // default transform.
        return View().Inverse().value_or(Transform()).Apply({static_cast<float>(x), static_cast<float>(y)});
    }

    Input& input_;
    Handlers handlers_;
    // Declared before the window, the renderer and the painter, since members are built in this
    // order and destroyed in reverse. The window needs video running, and video must stop last.
    VideoSystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    FramePainter painter_;
    bool inParts_ = false;
    Vec2 pointer_;
    std::optional<Rect> field_;
    bool touching_ = false;
    bool damaged_ = true;
};

Window::Window(const std::string& title, ResourceCache& resources, Input& input, Handlers handlers)
    : impl_(std::make_unique<Impl>(title, resources, input, std::move(handlers))) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Window::~Window() = default;

void Window::PollEvents() {
    impl_->PollEvents();
}

bool Window::IsMinimized() const {
    return impl_->IsMinimized();
}

bool Window::NeedsFrame() const {
    return impl_->NeedsFrame();
}

void Window::Show(const DrawList& list) {
    impl_->Show(list);
}

}  // namespace platform
