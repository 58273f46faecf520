// A user's keyboard on an X server of the tests' own (private_x_server.h),
// through the XTEST extension: keys go where the server sends them, to the
// window with the input focus, as a real user's do. The test can give the
// focus to a window it names by its title, and read back a window's
// pixels to tell whether anything it shows has changed. The user's mouse
// too: a click, or a drag, at a point of a window named by its title.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {

class XKeyboard {
  public:
    // Connects with the client environment of the server (DISPLAY,
    // XAUTHORITY); connected() says whether it could.
    explicit XKeyboard(const std::map<std::string, std::string>& clientEnvironment);
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool connected() const;

    // Types the text (letters, digits, blanks and the usual punctuation of
    // a path), key by key.
    void type(const std::string& text);
    // A key by its X name ("Return", "Escape", "Down", "Shift_L"), with the
    // modifiers held ("ctrl", "alt", "shift").
    void key(const std::string& name, const std::vector<std::string>& held = {});

    // The top window whose title begins with prefix; none when there is no
    // such window (yet).
    std::optional<unsigned long> window(const std::string& prefix) const;
    // Gives the window the input focus and raises it; false when there is
    // none of that title.
    bool focus(const std::string& prefix);
    // The window's pixels, row by row; empty when there is none.
    std::string pixels(const std::string& prefix) const;
    // The window's size (width, height); none when there is no such window.
    std::optional<std::pair<int, int>> size(const std::string& prefix) const;

    // The left button pressed and let go at (x, y) of the window; false
    // when there is none of that title.
    bool click(const std::string& prefix, int x, int y);
    // The left button pressed at `from`, the pointer moved in steps to `to`,
    // and let go there.
    bool drag(const std::string& prefix, std::pair<int, int> from, std::pair<int, int> to);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zorv::testing
