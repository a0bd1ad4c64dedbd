/*
 * Checks JSON, picture and sound files one at a time and returns the first fault found, or
 * nothing. The three checks share one reader, which turns away bad paths, missing files and
 * oversize files before loading any bytes. JSON then goes through a handler that keeps only a
 * depth and an error text; an SVG has its tags matched and its size read before a small trial
 * raster; PNG and WAV data are decoded from memory. No results are kept between calls, but the
 * sound check changes an SDL hint for a moment and puts it back.
 */
#include "resources/ContentFileCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "json/RecordJson.h"
#include "resources/Resources.h"
#include "resources/SvgSize.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::optional<ContentProblem> Problem(std::string_view file, std::string message) {
    return ContentProblem{ContentFileCheck::Name(file), "", std::move(message)};
}

// Reads a content file whole, refusing unsafe paths, missing files and files
// past the cap. On failure `problem` says why.
std::optional<std::string> ReadCapped(std::string_view file, std::uintmax_t cap,
                                      std::optional<ContentProblem>& problem) {
    if (!Resources::IsSafePath(file)) {
        problem = Problem(file, "not a path inside the content folder");
        return std::nullopt;
    }
    fs::path path = Resources::ContentRoot() / fs::path(std::string(file));
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = Problem(file, "missing");
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        problem = Problem(file, "unreadable (" + ec.message() + ")");
        return std::nullopt;
    }
    // The size is compared before the buffer is allocated, so an oversize file costs no memory; a
    // size equal to the cap passes.
    if (size > cap) {
        problem = Problem(file, std::to_string(size) + " bytes, more than the " +
                                    std::to_string(cap) + " allowed");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A failed open shows up here too, as does a file that shrank after its size was taken. An
    // empty file reads zero bytes successfully and is left for the caller's own checks to refuse.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        problem = Problem(file, "unreadable");
        return std::nullopt;
    }
    return text;
}

// Parses without building a document, so neither size nor depth can exhaust
// memory or the stack; keeps the parser's message for the report.
struct BoundedSax : nlohmann::json_sax<nlohmann::json> {
    int depth = 0;
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

    bool Enter() {
        // Counts first, then compares: with a limit of 3, "[[[" passes and a fourth bracket fails.
        // Returning false stops the parser without a call to parse_error, so the message must be
        // set here.
        if (++depth <= MAX_DOCUMENT_DEPTH) return true;
        error = "nested deeper than " + std::to_string(MAX_DOCUMENT_DEPTH) + " levels";
        return false;
    }
    bool Leave() {
        --depth;
        return true;
    }
};

// Where the tag opened at `at` ends: the first '>' outside quotes.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    // Holds the quote character that opened the current value, so only the same one closes it: in
    // t="x>y" the '>' is passed over, and an apostrophe between double quotes ends nothing.
    char quote = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// An SVG must be a well-formed document with an <svg> root: the rasteriser
// draws a cut-off file without complaint, so closing tags are checked here.
std::optional<std::string> SvgStructureFault(std::string_view text) {
    std::vector<std::string_view> open;
    // Kept apart from the stack, which is empty again after a finished or self-closing root; this
    // flag is what catches a second root.
    bool sawRoot = false;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // Moves past the end mark, or to the end of the text when there is none, and tells which.
        // Comments and character data are skipped whole because a '<' inside them must not be
        // taken for a tag.
        auto skipTo = [&](std::string_view end) {
            std::size_t stop = text.find(end, at);
            at = stop == std::string_view::npos ? text.size() : stop + end.size();
            return stop != std::string_view::npos;
        };
        std::string_view rest = text.substr(at);
        if (rest.starts_with("<?")) {
            if (!skipTo("?>")) return "cut off inside a processing instruction";
            continue;
        }
        if (rest.starts_with("<!--")) {
            if (!skipTo("-->")) return "cut off inside a comment";
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            if (!skipTo("]]>")) return "cut off inside character data";
            continue;
        }
        // Must come after the comment and character data tests, whose marks begin with the same
        // two characters.
        if (rest.starts_with("<!")) {
            if (!skipTo(">")) return "cut off inside a declaration";
            continue;
        }
        std::size_t end = TagEnd(text, at);
        if (end == std::string_view::npos) return "cut off inside a tag";
        std::string_view tag = text.substr(at + 1, end - at - 1);
        at = end + 1;
        bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        // A self-closing element is still checked as a root but is not pushed, because no closing
        // tag will pop it.
        bool selfClosing = !closing && tag.ends_with('/');
        std::size_t nameEnd = tag.find_first_of(" \t\r\n/");
        std::string_view name = tag.substr(0, nameEnd);
        if (name.empty()) return "a tag without a name";
        if (closing) {
            // Tags must close in reverse order: with svg and then g open, a closing svg is
            // reported as closing g.
            if (open.empty() || open.back() != name) {
                return "</" + std::string(name) + "> closes " +
                       (open.empty() ? std::string("nothing")
                                     : "<" + std::string(open.back()) + ">");
            }
            open.pop_back();
            continue;
        }
        if (open.empty()) {
            if (sawRoot) return "more than one root element";
            if (name != "svg") return "the root element is <" + std::string(name) + ">, not <svg>";
            sawRoot = true;
        }
        if (!selfClosing) open.push_back(name);
    }
    if (!sawRoot) return "no <svg> element";
    if (!open.empty()) return "cut off: <" + std::string(open.back()) + "> is never closed";
    return std::nullopt;
}

std::string Extension(std::string_view file) {
    std::string ext = fs::path(std::string(file)).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

std::string ContentFileCheck::Name(std::string_view file) {
    return "content/" + std::string(file);
}

std::optional<ContentProblem> ContentFileCheck::Json(std::string_view file) {
    std::optional<ContentProblem> problem;
    auto text = ReadCapped(file, MAX_JSON_BYTES, problem);
    // ReadCapped has filled problem whenever it returns no text, so this return cannot be mistaken
    // for success.
    if (!text) return problem;
    BoundedSax sax;
    if (!nlohmann::json::sax_parse(*text, &sax)) {
        return Problem(
            file, "not valid JSON: " + (sax.error.empty() ? std::string("unreadable") : sax.error));
    }
    return std::nullopt;
}

std::optional<ContentProblem> ContentFileCheck::Picture(std::string_view file) {
    std::string ext = Extension(file);
    if (ext != ".svg" && ext != ".png")
        return Problem(file, "not a picture the game draws (SVG or PNG)");
    std::optional<ContentProblem> problem;
    auto bytes = ReadCapped(file, MAX_PICTURE_BYTES, problem);
    if (!bytes) return problem;
    if (ext == ".svg") {
        if (auto fault = SvgStructureFault(*bytes))
            return Problem(file, "not a whole SVG: " + *fault);
        // Checked before decoding: the SVG decoder leaks a picture it finds sizeless.
        if (!SvgSize::Parse(*bytes))
            return Problem(file, "has no usable size (width, height or viewBox)");
    }
    // The stream reads straight from bytes without a copy, so bytes must live until it is closed.
    // The cap of 8388608 bytes keeps the cast to int in range.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return Problem(file, std::string("unreadable: ") + SDL_GetError());
    // A tiny raster still parses the whole SVG; a PNG is decoded in full.
    SDL_Surface* surface =
        ext == ".svg" ? IMG_LoadSizedSVG_RW(rw, 8, 8) : IMG_LoadTyped_RW(rw, 0, "PNG");
    // Neither loader closes the stream: the sized SVG call has no option for it and the other is
    // passed 0.
    SDL_RWclose(rw);
    if (!surface) return Problem(file, std::string("cannot be decoded: ") + IMG_GetError());
    bool empty = surface->w <= 0 || surface->h <= 0;
    SDL_FreeSurface(surface);
    if (empty) return Problem(file, "decodes to an empty picture");
    return std::nullopt;
}

std::optional<ContentProblem> ContentFileCheck::Sound(std::string_view file) {
    if (Extension(file) != ".wav") return Problem(file, "not a sound the game plays (WAV)");
    std::optional<ContentProblem> problem;
    auto bytes = ReadCapped(file, MAX_SOUND_BYTES, problem);
    if (!bytes) return problem;
    // Strict: a file cut short is a fault here, though playback would pad it.
    std::string previous =
        SDL_GetHint(SDL_HINT_WAVE_TRUNCATION) ? SDL_GetHint(SDL_HINT_WAVE_TRUNCATION) : "";
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 hands the stream to the loader, which closes it on success and failure alike, so no
    // close follows here.
    bool decoded = rw && SDL_LoadWAV_RW(rw, 1, &format, &samples, &length) != nullptr;
    // Copied before the hint is restored, since a later SDL call may replace the error text.
    std::string why = decoded ? "" : SDL_GetError();
    // The hint is process-wide, so no return may come between setting it and this restore.
    // previous is a copy because setting the hint can free the string SDL returned.
    if (previous.empty()) {
        SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
    } else {
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, previous.c_str());
    }
    if (!decoded) return Problem(file, "cannot be decoded: " + why);
    SDL_FreeWAV(samples);
    if (length == 0) return Problem(file, "holds no samples");
    return std::nullopt;
}

}  // namespace engine
