// Starts each program given on the command line RUNS times, taking turns,
// and prints the median time from CreateProcess to its end (each ends once
// its window has painted its first frame), and each median over the first.
// Usage: measure_startup RUNS FLOOR.exe PROGRAM.exe...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

double run_once(const wchar_t* exe) {
    std::wstring command = L"\"" + std::wstring(exe) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, 60000);
    QueryPerformanceCounter(&end);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: measure_startup RUNS FLOOR.exe PROGRAM.exe...\n", stderr);
        return 2;
    }
    const int runs = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (std::size_t p = 0; p < times.size(); ++p) run_once(argv[2 + p]);  // warm the file cache
    for (int r = 0; r < runs; ++r)
        for (std::size_t p = 0; p < times.size(); ++p) times[p].push_back(run_once(argv[2 + p]));
    const double floor = median(times[0]);
    for (std::size_t p = 0; p < times.size(); ++p) {
        const double m = median(times[p]);
        std::wprintf(L"%-40ls median %7.1f ms  best %7.1f ms  %.2f x floor\n", argv[2 + p], m,
                     *std::min_element(times[p].begin(), times[p].end()), m / floor);
    }
    return 0;
}
