#pragma once
// parubo-cli's standard streams carry UTF-8, byte for byte the same on every
// system. On Windows that needs the console switched to UTF-8 for as long as
// the program runs, and output kept from turning LF into CR LF; elsewhere
// this does nothing.

namespace parubo::cli {

class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned input_code_page_ = 0;
    unsigned output_code_page_ = 0;
};

}  // namespace parubo::cli
