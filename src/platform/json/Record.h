// Record fields: a plain data record lists its fields once, in stored order,
// through a visitor, and the JSON reader and writer (RecordJson.h) walk that
// list. This header stays light so that every record header can include it
// without pulling in the JSON library.
//
//     struct SaveGameData {
//         bool IsPlayFirstTime = false;
//         template <class V> void Fields(V& v) { v("IsPlayFirstTime", IsPlayFirstTime); }
//     };
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class FieldVisitor;

// A type is a record when it lists its fields for a visitor.
template <class T>
concept Record = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// The visitor's view of a list of records or a nested record, so that the
// reader and writer (compiled once, in a .cpp) can handle any record type.
struct RecordListAccess {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<void(std::size_t, FieldVisitor&)> visitElement;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, std::int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<bool>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<std::vector<int>>& value) = 0;
    virtual void Field(const char* name, std::map<std::string, std::string>& value) = 0;
    virtual void NestedRecord(const char* name,
                              const std::function<void(FieldVisitor&)>& visit) = 0;
    virtual void RecordList(const char* name, const RecordListAccess& list) = 0;

    // Enumerations are stored as their integer value. The value is written
    // back only when the visitor changed it, so that writing a const record
    // (the writer casts const away) never stores into it.
    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        static_assert(sizeof(E) <= sizeof(int), "an enumeration field must fit in an int");
        int raw = static_cast<int>(value);
        Field(name, raw);
        if (raw != static_cast<int>(value)) value = static_cast<E>(raw);
    }

    template <Record R>
    void Field(const char* name, R& record) {
        NestedRecord(name, [&record](FieldVisitor& v) { record.Fields(v); });
    }

    template <Record R>
    void Field(const char* name, std::vector<R>& records) {
        RecordList(name, RecordListAccess{
                             [&records] { return records.size(); },
                             [&records](std::size_t n) { records.resize(n); },
                             [&records](std::size_t i, FieldVisitor& v) { records[i].Fields(v); },
                         });
    }

    // A list whose records never move (the saved dolls: screens hold on to
    // them while more are added). Elements are visited in order, so the
    // walk keeps its place instead of counting from the front each time.
    template <Record R>
    void Field(const char* name, std::list<R>& records) {
        auto at = std::make_shared<std::pair<std::size_t, typename std::list<R>::iterator>>(
            0, records.begin());
        RecordList(
            name, RecordListAccess{
                      [&records] { return records.size(); },
                      [&records, at](std::size_t n) {
                          records.resize(n);
                          *at = {0, records.begin()};
                      },
                      [&records, at](std::size_t i, FieldVisitor& v) {
                          if (i != at->first)
                              *at = {i, std::next(records.begin(), static_cast<std::ptrdiff_t>(i))};
                          at->second->Fields(v);
                          *at = {i + 1, std::next(at->second)};
                      },
                  });
    }

    // The call form used by records: v("name", field).
    template <class T>
    void operator()(const char* name, T& value) {
        Field(name, value);
    }
};

}  // namespace engine
