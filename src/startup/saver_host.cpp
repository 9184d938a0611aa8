/*
 * Finds the window that a screen locker names for the full-screen display. The command line is
 * split into words, and the first -window-id or --window-id takes the word after it; otherwise the
 * environment value is used. Both go through the same strict reader, which turns any text that is
 * not wholly a number into 0.
 */
#include "startup/saver_host.h"

#include <charconv>
#include <vector>

namespace mirenza {

namespace {

std::uint32_t windowId(std::string_view text) {
    int base = 10;
    // Example: "0x1a00007" is read as hex digits "1a00007". "0x" alone stays decimal and gives 0,
    // and a signed "-5" also gives 0.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    // from_chars stops quietly at the first stray character.
    return error == std::errc{} && end == text.data() + text.size() ? id : 0;
}

// The command line holds the arguments joined by single spaces.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        // Runs of spaces yield no empty words: a space at the front is just dropped.
        if (space != 0) {
            words.push_back(text.substr(0, space));
        }
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    return words;
}

}  // namespace

std::optional<std::uint32_t> saverHostWindow(std::string_view commandLine,
                                             std::string_view xscreensaverWindow) {
    const std::vector<std::string_view> words = wordsOf(commandLine);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-window-id" || words[i] == "--window-id") {
            // A flag that is the last word gives 0 rather than falling back to the environment.
            return i + 1 < words.size() ? windowId(words[i + 1]) : 0;
        }
    }
    if (!xscreensaverWindow.empty()) {
        return windowId(xscreensaverWindow);
    }
    return std::nullopt;
}

}  // namespace mirenza
