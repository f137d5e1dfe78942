// Any bytes as a parubo-cli run: the pieces between NUL bytes are a settings
// file, standard input and the arguments (an argument FILE stands for the
// settings file's path). The run must end with a status of 0, 1 or 2, write
// nothing to standard output with 2, give each JSON answer one line, and
// take a settings file exactly when the window's reader takes it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "cli_app.h"
#include "command_line.h"
#include "settings_file/settings_store.h"

namespace {

namespace fs = std::filesystem;
using namespace parubo;

// Kept small so that one run stays short: --months at most this.
constexpr int kMostMonths = 24;
constexpr std::size_t kMostArguments = 12;

const fs::path& settings_path() {
    static const fs::path path = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("parubo-cli-fuzz-" + std::to_string(::getpid()) + ".dat");
    }();
    return path;
}

void fail(const char* what) {
    std::fprintf(stderr, "parubo-cli run broken: %s\n", what);
    std::abort();
}

std::vector<std::string> split_at_nul(std::string_view bytes) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\0', start);
        pieces.emplace_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// A --months value above kMostMonths is lowered to it.
void bound_months(std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string* value = nullptr;
        std::size_t offset = 0;
        if (args[i] == "--months" && i + 1 < args.size()) {
            value = &args[i + 1];
        } else if (args[i].starts_with("--months=")) {
            value = &args[i];
            offset = 9;
        }
        if (!value) continue;
        const std::string digits = value->substr(offset);
        if (!digits.empty() && digits.size() <= 6 && digits.find_first_not_of("0123456789") == std::string::npos &&
            std::stoi(digits) > kMostMonths) {
            *value = value->substr(0, offset) + std::to_string(kMostMonths);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces = split_at_nul({reinterpret_cast<const char*>(data), size});
    if (pieces.size() < 2 || pieces.size() > kMostArguments + 2) return -1;
    {
        std::FILE* file = std::fopen(settings_path().c_str(), "wb");
        if (!file) std::abort();
        if (!pieces[0].empty() && std::fwrite(pieces[0].data(), 1, pieces[0].size(), file) != pieces[0].size())
            std::abort();
        std::fclose(file);
    }
    std::vector<std::string> args(pieces.begin() + 2, pieces.end());
    for (auto& arg : args) {
        if (arg == "FILE") arg = settings_path().string();
        if (arg == "--settings=FILE") arg = "--settings=" + settings_path().string();
    }
    bound_months(args);

    std::istringstream in(pieces[1]);
    std::ostringstream out, err;
    const int status = cli::run_cli(args, in, out, err);
    if (status < 0 || status > 2) fail("exit status out of range");

    const cli::ParsedCommandLine parsed = cli::parse_command_line(args);
    if (!parsed.options) {
        if (status != 2 || !out.str().empty()) fail("a usage error did not give 2 and no output");
        return 0;
    }
    if (parsed.options->help || parsed.options->version) return 0;
    if (status == 2 && !out.str().empty()) fail("output written with status 2");
    if (parsed.options->settings_file) {
        const bool window_takes =
            read_settings_file(*parsed.options->settings_file).status == LoadResult::Status::Loaded;
        if (window_takes == (status == 2)) fail("the CLI and the window's reader disagree on the settings file");
    }
    if (parsed.options->format == cli::OutputFormat::Json) {
        // A holiday listing starts its objects with the date, answers with the input.
        const std::string_view start = parsed.options->list_holidays ? "{\"date\": \"" : "{\"input\": \"";
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(start) || !line.ends_with("}")) fail("a JSON answer is not one object");
        }
    }
    // Every message on standard error is one line of the program's own.
    std::istringstream messages(err.str());
    for (std::string line; std::getline(messages, line);) {
        if (!line.starts_with("parubo-cli: ")) fail("a message line without the program's name");
        if (line.find('\x1b') != std::string::npos || line.find('\r') != std::string::npos)
            fail("a control character reached standard error");
    }
    return 0;
}
