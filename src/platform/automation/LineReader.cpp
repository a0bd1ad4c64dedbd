/*
 * Builds lines from single bytes. Next asks Get for bytes until a newline, the end or a stop; Get
 * takes them from the stream, or from a buffer it refills from the descriptor with poll and read.
 * END and STOPPED are negative, so they cannot be mistaken for a byte, which is 0 to 255.
 */
#include "automation/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <istream>

#include "runtime/StopSignal.h"

namespace engine {

namespace {

constexpr int END = -1;
constexpr int STOPPED = -2;
// How often a reader waiting for input looks at the stop signal.
constexpr int POLL_MILLISECONDS = 100;

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes)
    : in_(&in), maxLineBytes_(maxLineBytes) {}

LineReader::LineReader(int fd, std::size_t maxLineBytes) : fd_(fd), maxLineBytes_(maxLineBytes) {}

int LineReader::Get() {
    if (in_) {
        const auto c = in_->rdbuf()->sbumpc();
        return c == std::char_traits<char>::eof() ? END : static_cast<unsigned char>(c);
    }
    while (at_ == size_) {
        if (StopSignal::Requested()) return STOPPED;
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, POLL_MILLISECONDS);
        if (ready < 0 && errno != EINTR) return END;
        // A poll that timed out or was interrupted goes round again, past the stop signal test.
        if (ready <= 0) continue;
        const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return END;
        at_ = 0;
        size_ = static_cast<std::size_t>(got);
    }
    // The cast keeps byte 0xFF at 255; as a signed char it would be -1, which is END.
    return static_cast<unsigned char>(buffer_[at_++]);
}

LineReader::Result LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        const int c = Get();
        if (c == STOPPED) return Result::Stopped;
        if (c == END) {
            if (tooLong) return Result::TooLong;
            return any ? Result::Line : Result::End;
        }
        any = true;
        if (c == '\n') return tooLong ? Result::TooLong : Result::Line;
        if (tooLong) continue;
        // A line of exactly maxLineBytes_ still fits; one more byte before the newline makes it
        // too long.
        if (line.size() >= maxLineBytes_) {
            // Skip the rest of it; the next line is read as usual.
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace engine
