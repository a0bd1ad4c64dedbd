/*
 * Reads a write-ahead log without SQLite and tells real damage from a harmless unfinished tail. It
 * follows the checksum chain from the header through the frames until one does not fit, then keeps
 * scanning for commits that are still intact beyond that point. A break alone is not damage; a bad
 * header or at least one such stranded commit is. A missing or empty log gives the default
 * verdict, and one that cannot be opened also sets the error text.
 */
#include "storage/WalValidator.h"

#include <array>
#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit picks the checksum byte order
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

// The log's running checksum: pairs of 32-bit words in the order the header
// names, added with the Fibonacci-like mixing SQLite uses. `size` is a
// multiple of 8.
struct Checksum {
    std::uint32_t s0 = 0, s1 = 0;
};

Checksum Add(Checksum sum, bool bigEndianWords, const unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t x0 = bigEndianWords ? BigEndian32(data + i) : LittleEndian32(data + i);
        const std::uint32_t x1 =
            bigEndianWords ? BigEndian32(data + i + 4) : LittleEndian32(data + i + 4);
        // The order matters: s1 takes in the s0 just updated. From zero, words 1 and 2 give s0 =
        // 1, s1 = 3; words 3 and 4 then give 7 and 14. Overflow wraps modulo 2^32.
        sum.s0 += x0 + sum.s1;
        sum.s1 += x1 + sum.s0;
    }
    return sum;
}

struct Frame {
    std::uint32_t page = 0;
    std::uint32_t databaseSize = 0;  // not 0: the frame commits a transaction
    std::uint32_t salt1 = 0, salt2 = 0;
    Checksum stored;
};

// Header fields are big-endian whichever word order the checksum uses.
Frame DecodeFrameHeader(const unsigned char* p) {
    Frame frame;
    frame.page = BigEndian32(p);
    frame.databaseSize = BigEndian32(p + 4);
    frame.salt1 = BigEndian32(p + 8);
    frame.salt2 = BigEndian32(p + 12);
    frame.stored = {BigEndian32(p + 16), BigEndian32(p + 20)};
    return frame;
}

}  // namespace

WalValidator::Verdict WalValidator::Validate(const std::filesystem::path& wal, std::string& error) {
    Verdict verdict;
    std::error_code ec;
    if (!std::filesystem::exists(wal, ec)) return verdict;
    std::ifstream in(wal, std::ios::binary);
    if (!in) {
        error = "cannot read " + wal.string();
        return verdict;
    }
    std::array<unsigned char, kHeaderSize> header{};
    in.read(reinterpret_cast<char*>(header.data()), kHeaderSize);
    const std::streamsize got = in.gcount();
    if (got == 0) return verdict;
    auto damaged = [&](std::string reason) {
        verdict.damaged = true;
        verdict.reason = std::move(reason);
        return verdict;
    };
    if (got < static_cast<std::streamsize>(kHeaderSize))
        return damaged("it is shorter than a log header");

    const std::uint32_t magic = BigEndian32(header.data());
    // Masking the low bit accepts both 0x377f0682 and 0x377f0683.
    if ((magic & ~1u) != kMagic) return damaged("its header is not a log header");
    const bool bigEndianWords = (magic & 1u) != 0;
    if (BigEndian32(header.data() + 4) != kVersion)
        return damaged("its header names an unknown version");
    const std::uint32_t pageSize = BigEndian32(header.data() + 8);
    // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 1000 & 999 is
    // 992. It also keeps the page a multiple of 8, as Add needs.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return damaged("its header names an impossible page size");
    // Covers the 24 bytes before the stored sum, and seeds the chain for frame 1.
    const Checksum headerSum = Add({}, bigEndianWords, header.data(), 24);
    if (headerSum.s0 != BigEndian32(header.data() + 24) ||
        headerSum.s1 != BigEndian32(header.data() + 28))
        return damaged("its header checksum does not match");
    const std::uint32_t salt1 = BigEndian32(header.data() + 16);
    const std::uint32_t salt2 = BigEndian32(header.data() + 20);

    // One frame at a time, so a large log costs one page of memory.
    std::vector<unsigned char> frameBytes(kFrameHeaderSize + pageSize);
    Checksum running = headerSum;
    Checksum previousStored = headerSum;
    bool replaying = true;
    std::uint32_t firstRejected = 0;
    for (std::uint32_t index = 1;; ++index) {
        in.read(reinterpret_cast<char*>(frameBytes.data()),
                static_cast<std::streamsize>(frameBytes.size()));
        // The end of the file or a partly written last frame ends the scan without counting as
        // damage.
        if (in.gcount() != static_cast<std::streamsize>(frameBytes.size())) break;
        const Frame frame = DecodeFrameHeader(frameBytes.data());
        // Frames left over from before the log was restarted carry other salts.
        const bool ofThisLog = frame.salt1 == salt1 && frame.salt2 == salt2 && frame.page != 0;
        // The checksum covers the first 8 header bytes and the page.
        auto sumFrom = [&](Checksum start) {
            Checksum sum = Add(start, bigEndianWords, frameBytes.data(), 8);
            return Add(sum, bigEndianWords, frameBytes.data() + kFrameHeaderSize, pageSize);
        };
        auto matches = [&](Checksum sum) {
            return sum.s0 == frame.stored.s0 && sum.s1 == frame.stored.s1;
        };
        if (replaying) {
            const Checksum sum = ofThisLog ? sumFrom(running) : Checksum{};
            if (ofThisLog && matches(sum)) {
                running = sum;
                // Advances only at commits: if frames 1 to 3 fit but only 2 commits, this stays 2.
                if (frame.databaseSize != 0) verdict.replayedFrames = index;
            } else {
                replaying = false;
                firstRejected = index;
            }
        } else if (ofThisLog && frame.databaseSize != 0 && matches(sumFrom(previousStored))) {
            // With frame 3's page damaged but its stored sum intact, frame 4 still verifies from
            // that sum, so a commit there is known to be whole yet out of replay's reach.
            ++verdict.lostCommits;
        }
        // Kept for rejected frames too, since the next frame's check starts from it.
        previousStored = frame.stored;
    }
    if (verdict.lostCommits > 0) {
        return damaged("frame " + std::to_string(firstRejected) + " is damaged and " +
                       std::to_string(verdict.lostCommits) +
                       " commits after it could not be replayed");
    }
    return verdict;
}

}  // namespace engine
