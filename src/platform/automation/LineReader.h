// LineReader: the automation driver's input, one line at a time, from a
// stream (tests, the C++ API) or a file descriptor (standard input, a script
// file or a pipe). A line longer than the cap is skipped to its end and
// reported, so an endless input (/dev/zero) never fills memory. Reading a
// file descriptor wakes up regularly, so a stop signal is seen while the
// driver waits for its next command.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace engine {

class LineReader {
public:
    // Far above any command (a setpref of a big stored document included).
    static constexpr std::size_t MAX_LINE_BYTES = 4u << 20;

    enum class Result { Line, TooLong, End, Stopped };

    explicit LineReader(std::istream& in, std::size_t maxLineBytes = MAX_LINE_BYTES);
    explicit LineReader(int fd, std::size_t maxLineBytes = MAX_LINE_BYTES);

    // The next line without its newline, or what happened instead. End of
    // the input ends an unfinished last line as a line first.
    Result Next(std::string& line);

private:
    // One byte, or -1 at the end, -2 at a stop signal.
    int Get();

    std::istream* in_ = nullptr;
    int fd_ = -1;
    std::size_t maxLineBytes_;
    char buffer_[8192];
    std::size_t at_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
