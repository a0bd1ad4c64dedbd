/*
 * Turns RGBA pixels into a complete PNG in memory. Encode checks the size, picks RGB or RGBA, and
 * shares the rows out among strips; Pack then deflates each strip, the first on the calling thread
 * and the others on workers. A worker writes only to its own Strip, so no lock is needed. Once the
 * workers have ended, the strips are joined in row order, their checksums are combined, and the
 * result is wrapped in chunks.
 */
#include "render/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace engine {

namespace {

// Encode fills in the row range before packing and Pack fills in the rest; ok stays false unless
// the whole strip was deflated.
struct Strip {
    int firstRow = 0;
    int rows = 0;
    std::vector<std::uint8_t> packed;
    // 1 is the Adler-32 of no bytes, the value a checksum starts from.
    uLong adler = 1;
    std::size_t rawSize = 0;
    bool ok = false;
};

// PNG numbers and the zlib checksum have their high byte first: 1080 becomes 00 00 04 38.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the CRC leaves the length out.
    const std::size_t start = out.size();
    // type + 4 stops short of the literal's closing zero.
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Rows as PNG stores them (a filter byte of 0, then the pixels) deflated as
// a raw stream; every strip but the last ends with a sync flush.
void Pack(const PixelImage& image, bool rgb, bool last, Strip& strip) {
    const std::size_t channels = rgb ? 3 : 4;
    // The extra 1 is the filter byte: an RGB row 1080 pixels wide takes 3241 bytes.
    const std::size_t rowBytes = 1 + channels * static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> raw(rowBytes * static_cast<std::size_t>(strip.rows));
    for (int r = 0; r < strip.rows; ++r) {
        const std::uint8_t* src =
            image.rgba.data() + static_cast<std::size_t>(strip.firstRow + r) * image.width * 4;
        std::uint8_t* dst = raw.data() + static_cast<std::size_t>(r) * rowBytes;
        *dst++ = 0;
        if (!rgb) {
            std::memcpy(dst, src, static_cast<std::size_t>(image.width) * 4);
            continue;
        }
        for (int x = 0; x < image.width; ++x, src += 4, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
    strip.rawSize = raw.size();
    strip.adler = adler32(1L, raw.data(), static_cast<uInt>(raw.size()));
    // The negative window size asks zlib for bare deflate data without header or checksum; Encode
    // writes those once for all strips.
    z_stream z{};
    if (deflateInit2(&z, PngEncoder::COMPRESSION_LEVEL, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return;
    // There is a single deflate call, so the buffer must hold everything at once; the 16 spare
    // bytes leave room for the sync flush's marker.
    strip.packed.resize(deflateBound(&z, static_cast<uLong>(raw.size())) + 16);
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = strip.packed.data();
    z.avail_out = static_cast<uInt>(strip.packed.size());
    int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    // A flush that fills the buffer exactly may be unfinished, so space must be left over for it
    // to count as done.
    bool done = last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0 && z.avail_out > 0);
    strip.packed.resize(strip.packed.size() - z.avail_out);
    deflateEnd(&z);
    strip.ok = done;
}

}  // namespace

// ANDs all alpha bytes together: a single one below 255 clears a bit for good. A picture without
// pixels counts as opaque, but Encode has turned it away by then.
bool PngEncoder::IsOpaque(const PixelImage& image) {
    const std::uint8_t* p = image.rgba.data();
    std::uint8_t all = 0xFF;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) all &= p[i];
    return all == 0xFF;
}

bool PngEncoder::Encode(const PixelImage& image, std::vector<std::uint8_t>& out,
                        std::string* error) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        if (error) *error = "the picture is empty";
        return false;
    }
    const bool rgb = IsOpaque(image);
    // No more strips than rows, so none is empty: a picture 3 rows high gets three.
    const int strips = std::min(STRIPS, image.height);
    std::vector<Strip> parts(static_cast<std::size_t>(strips));
    for (int s = 0; s < strips; ++s) {
        Strip& part = parts[static_cast<std::size_t>(s)];
        // Computing both ends from the same formula leaves no gap or overlap: 10 rows in 4 strips
        // start at 0, 2, 5 and 7, with 2, 3, 2 and 3 rows.
        part.firstRow = image.height * s / strips;
        part.rows = image.height * (s + 1) / strips - part.firstRow;
    }
    {
        // The jthreads join when this block closes, so every strip is finished before the results
        // are read below.
        std::vector<std::jthread> workers;
        for (int s = 1; s < strips; ++s) {
            workers.emplace_back([&image, rgb, &parts, s, strips] {
                Pack(image, rgb, s == strips - 1, parts[static_cast<std::size_t>(s)]);
            });
        }
        // With one strip, the first is also the last and must finish the stream.
        Pack(image, rgb, strips == 1, parts[0]);
    }
    uLong adler = 1;
    for (const Strip& part : parts) {
        if (!part.ok) {
            if (error) *error = "the picture could not be packed";
            return false;
        }
        // Combining needs the length of the second part before compression, hence rawSize. Order
        // matters: the parts go in from top to bottom.
        adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.rawSize));
    }

    static constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P',  'N',  'G',
                                                           0x0D, 0x0A, 0x1A, 0x0A};
    // out is replaced only here, so a failed call leaves its old contents alone.
    out.assign(SIGNATURE.begin(), SIGNATURE.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    // 8 bits, RGB (2) or RGBA (6), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(rgb ? 2 : 6), 0, 0, 0});
    PutChunk(out, "IHDR", header.data(), header.size());
    // The zlib stream: its header (deflate, 32K window, fastest), the strips, the checksum.
    std::vector<std::uint8_t> data{0x78, 0x01};
    for (const Strip& part : parts) {
        data.insert(data.end(), part.packed.begin(), part.packed.end());
    }
    PutU32(data, static_cast<std::uint32_t>(adler));
    PutChunk(out, "IDAT", data.data(), data.size());
    PutChunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace engine
