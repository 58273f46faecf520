/*
 * Drives a test X server the way a user would, through one Xlib connection held in State. Fake
 * key, button and motion events go out through XTEST, and each batch is flushed and followed by a
 * short pause. Windows are found by walking the window tree from the root for the first viewable
 * one whose title starts with a prefix. The focus, pixels, size, click and drag calls all start
 * from that search. Without a DISPLAY in the client environment, or when the server cannot be
 * opened, the display stays null and every call does nothing or reports no window.
 */
#include "common/x_keyboard.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zorv::testing {

// Null when the constructor found no DISPLAY or XOpenDisplay failed; every method checks it,
// either itself or through window().
struct XKeyboard::State {
    Display* display = nullptr;
};

namespace {

// Each event goes out at once and the server is given a moment to pass it
// on, as the keys of a quick typist.
void Pause()
{
    // Called after every flush, so key() pauses once and type() once per character. A drag makes
    // 21 moves and 2 button events, so it spends about 21 × 15 + 2 × 15 = 345 ms in pauses.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

// The window's title: its _NET_WM_NAME (UTF-8), else its WM_NAME.
std::string NameOf(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    // The length is counted in 32-bit units, so at most 4096 bytes of the UTF-8 title are read. A
    // missing or empty title falls through to WM_NAME below.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &value) ==
            Success &&
        value != nullptr) {
        // With format 8, count is the number of bytes read, so the title needs no terminating
        // zero.
        std::string text(reinterpret_cast<const char*>(value), count);
        XFree(value);
        if (!text.empty())
            return text;
    }
    char* name = nullptr;
    // XFetchName returns zero when the window has no WM_NAME. Find never takes the empty result
    // for a match, even with an empty prefix.
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return {};
    std::string text = name;
    XFree(name);
    return text;
}

// The first window, in the tree under root, whose title begins with prefix.
std::optional<Window> Find(Display* display, Window root, const std::string& prefix)
{
    const std::string name = NameOf(display, root);
    // rfind at position 0 is a starts-with test. A matching window that is not viewable is passed
    // over, and its children are still searched.
    if (!name.empty() && name.rfind(prefix, 0) == 0) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, root, &attributes) != 0 && attributes.map_state == IsViewable)
            return root;
    }
    Window parent = 0;
    Window top = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // The search is depth first, in the order XQueryTree lists the children. A failed query, as
    // for a window gone meanwhile, counts as no match anywhere below that window.
    if (XQueryTree(display, root, &top, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = Find(display, children[i], prefix);
    if (children != nullptr)
        XFree(children);
    return found;
}

// XStringToKeysym takes keysym names. For letters and digits the name is the character itself, but
// for punctuation it is a word, so these six characters are mapped here by hand.
KeySym SymbolOf(char c)
{
    switch (c) {
    case ' ': return XK_space;
    case '/': return XK_slash;
    case '.': return XK_period;
    case '-': return XK_minus;
    case '_': return XK_underscore;
    case ',': return XK_comma;
    default: break;
    }
    const char name[2] = {c, '\0'};
    return XStringToKeysym(name);
}

// Windows come and go while the tree is walked (a splash or a dialog
// closing): a request about one gone meanwhile fails, and the walk takes
// it for no window, where Xlib's own handler would end the test.
int IgnoreGoneWindows(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

} // namespace

XKeyboard::XKeyboard(const std::map<std::string, std::string>& clientEnvironment) : state_(std::make_unique<State>())
{
    const auto display = clientEnvironment.find("DISPLAY");
    const auto authority = clientEnvironment.find("XAUTHORITY");
    // Without DISPLAY nothing is opened, and connected() stays false.
    if (display == clientEnvironment.end())
        return;
    // Xlib reads XAUTHORITY from the environment when it opens the display, so it is set for this
    // whole process before XOpenDisplay.
    if (authority != clientEnvironment.end())
        ::setenv("XAUTHORITY", authority->second.c_str(), 1);
    // Installed before the display is opened; the handler serves every Xlib connection in the
    // process.
    XSetErrorHandler(IgnoreGoneWindows);
    state_->display = XOpenDisplay(display->second.c_str());
}

XKeyboard::~XKeyboard()
{
    if (state_->display != nullptr)
        XCloseDisplay(state_->display);
}

bool XKeyboard::connected() const
{
    return state_->display != nullptr;
}

void XKeyboard::key(const std::string& name, const std::vector<std::string>& held)
{
    Display* display = state_->display;
    if (display == nullptr)
        return;
    std::vector<KeyCode> modifiers;
    for (const std::string& modifier : held) {
        // Any held name other than "ctrl" or "alt" is taken for Shift_L.
        const KeySym symbol = modifier == "ctrl" ? XK_Control_L : modifier == "alt" ? XK_Alt_L : XK_Shift_L;
        modifiers.push_back(XKeysymToKeycode(display, symbol));
    }
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
    // Modifiers go down in the order given and come up in reverse after the key, all in one flush.
    for (const KeyCode modifier : modifiers)
        XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    XFlush(display);
    Pause();
}

void XKeyboard::type(const std::string& text)
{
    Display* display = state_->display;
    if (display == nullptr)
        return;
    for (const char c : text) {
        // Example: 'A' gives XK_A, but the first keysym of its key in group 0 is XK_a. The two
        // differ, so Shift is held around the press; for 'a' they match and no Shift is sent.
        const KeySym symbol = SymbolOf(c);
        const KeyCode code = XKeysymToKeycode(display, symbol);
        // A character the key gives only with Shift (capitals, "_").
        const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
        const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XFlush(display);
        Pause();
    }
}

std::optional<unsigned long> XKeyboard::window(const std::string& prefix) const
{
    if (state_->display == nullptr)
        return std::nullopt;
    // The tree is searched again from the root on every call, so a window that appears or is
    // retitled later is found by a later call.
    const std::optional<Window> found = Find(state_->display, DefaultRootWindow(state_->display), prefix);
    if (!found)
        return std::nullopt;
    return *found;
}

bool XKeyboard::focus(const std::string& prefix)
{
    const std::optional<unsigned long> found = window(prefix);
    if (!found)
        return false;
    // Raised first. With RevertToParent, the focus goes to the parent if the window later becomes
    // unviewable.
    XRaiseWindow(state_->display, *found);
    XSetInputFocus(state_->display, *found, RevertToParent, CurrentTime);
    XFlush(state_->display);
    Pause();
    return true;
}

std::string XKeyboard::pixels(const std::string& prefix) const
{
    const std::optional<unsigned long> found = window(prefix);
    if (!found)
        return {};
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(state_->display, *found, &attributes) == 0)
        return {};
    XImage* image = XGetImage(state_->display, *found, 0, 0, static_cast<unsigned int>(attributes.width),
                              static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    // bytes_per_line can exceed width times pixel size, so each row's padding is part of the
    // string as well.
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return bytes;
}

std::optional<std::pair<int, int>> XKeyboard::size(const std::string& prefix) const
{
    const std::optional<unsigned long> found = window(prefix);
    XWindowAttributes attributes{};
    // When nothing is found, !found short-circuits, so a null display is never queried.
    if (!found || XGetWindowAttributes(state_->display, *found, &attributes) == 0)
        return std::nullopt;
    return std::pair{attributes.width, attributes.height};
}

namespace {

// The pointer to (x, y) of the window, as a user's hand moves it.
bool MoveTo(Display* display, Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTestFakeMotionEvent places the pointer in root coordinates, so window coordinates are
    // translated first; screen -1 below means the current screen.
    if (XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child) == 0)
        return false;
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XFlush(display);
    Pause();
    return true;
}

void Button(Display* display, bool down)
{
    // Button 1 is the left button; down presses it, and false releases it.
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
    Pause();
}

} // namespace

bool XKeyboard::click(const std::string& prefix, int x, int y)
{
    const std::optional<unsigned long> found = window(prefix);
    if (!found || !MoveTo(state_->display, *found, x, y))
        return false;
    Button(state_->display, true);
    Button(state_->display, false);
    return true;
}

bool XKeyboard::drag(const std::string& prefix, std::pair<int, int> from, std::pair<int, int> to)
{
    const std::optional<unsigned long> found = window(prefix);
    if (!found || !MoveTo(state_->display, *found, from.first, from.second))
        return false;
    Button(state_->display, true);
    constexpr int kSteps = 20;
    // Each step covers 1/20 of the way in integer arithmetic. From (0, 0) to (100, 50), step 1
    // goes to (5, 2) and step 20 lands exactly on (100, 50).
    for (int step = 1; step <= kSteps; ++step)
        MoveTo(state_->display, *found, from.first + (to.first - from.first) * step / kSteps,
               from.second + (to.second - from.second) * step / kSteps);
    Button(state_->display, false);
    return true;
}

} // namespace zorv::testing
