/*
 * Opens the file at the first appended line, so a run without events creates nothing on disk. The
 * first failed open or write sets failed_, which is not cleared again, and each later Append then
 * returns at once.
 */
#include "firebase/EventLogFile.h"

#include "log/Debug.h"

namespace engine::firebase {

void EventLogFile::Append(const std::string& line) {
    if (file_.empty() || failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            Debug::LogWarning("Analytics: cannot write " + file_.string() +
                              "; events are kept in memory only");
            return;
        }
    }
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        Debug::LogWarning("Analytics: writing " + file_.string() +
                          " failed; events are kept in memory only");
    }
}

}  // namespace engine::firebase
