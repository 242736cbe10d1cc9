// The game's command line, as a shell or a launcher may hand it over: the input's NUL bytes part its
// words. The options are read, or refused in one line (`vellorin: ...`, quoting briefly) for an
// exit with status 2; a folder named is made only under the target's own folder, where the game
// also finds its default data folder.
#include <cstdlib>
#include <vector>

#include <unistd.h>

#include "FuzzSupport.hpp"
#include "Main.hpp"

using namespace vellorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = freshFolder("options");
    // Relative names land in the folder (made anew for each input) while the options are read; so
    // does the default data folder.
    static const std::filesystem::path home = std::filesystem::current_path();
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    ::unsetenv("VELLORIN_MEDIA");

    std::vector<std::string> words{"vellorin"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 24; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (words.size() < 24) words.push_back(word);
    // Every folder stays within the target's own: no absolute name, no way up.
    for (auto& w : words) {
        if (!w.empty() && w[0] == '/') w.insert(0, ".");
        for (std::size_t at; (at = w.find("..")) != std::string::npos;) w[at + 1] = '_';
    }
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());

    std::string error;
    check(::chdir(folder.c_str()) == 0, "cannot enter " + folder.string());
    const auto options = vellorin::parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
    std::error_code ec;
    const bool dataIsFolder = options && std::filesystem::is_directory(options->data, ec);
    check(::chdir(home.c_str()) == 0, "cannot go back to " + home.string());
    if (options) {
        check(error.empty(), "options read with an error: " + error.substr(0, 80));
        check(options->screen.w >= 1 && options->screen.h >= 1 && options->screen.w <= vellorin::kMaxScreenSide &&
                  options->screen.h <= vellorin::kMaxScreenSide,
              "a screen of " + std::to_string(options->screen.w) + " by " + std::to_string(options->screen.h));
        check(dataIsFolder, "the data folder is no folder: " + options->data.string().substr(0, 80));
    } else {
        check(error.starts_with("vellorin: "), "a refusal that does not name the game: " + error.substr(0, 80));
        check(error.size() <= kLongestLine, "a refusal of " + std::to_string(error.size()) + " bytes: " + error.substr(0, 80));
        for (const char c : error)
            check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a refusal holding a control byte: " + error.substr(0, 80));
    }
    // The screen size alone, from the whole input.
    if (const auto s = vellorin::parseScreenSize(text({data, size})))
        check(s->w >= 1 && s->h >= 1 && s->w <= vellorin::kMaxScreenSide && s->h <= vellorin::kMaxScreenSide, "a screen size out of range");
    return 0;
}
