#pragma once
// The output of a holiday listing, in each format: begin() once, row() per
// day in date order, end() once, appending to a buffer the caller writes out.
#include <memory>
#include <string>

#include "output_rows.h"

namespace parubo::cli {

class HolidayWriter {
public:
    explicit HolidayWriter(std::string& out) : out_(out) {}
    virtual ~HolidayWriter() = default;
    HolidayWriter(const HolidayWriter&) = delete;
    HolidayWriter& operator=(const HolidayWriter&) = delete;

    virtual void begin() {}
    virtual void row(const HolidayRow& row) = 0;
    virtual void end() {}

protected:
    std::string& out_;
};

std::unique_ptr<HolidayWriter> make_holiday_writer(OutputFormat format, std::string& out, const RunNames& names);

}  // namespace parubo::cli
