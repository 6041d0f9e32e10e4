#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zev {

class ArchiveReader;

// Reads the heads of object records in database files. Unlike the
// configuration files, a class may arrive in one of several schemas (headers
// of schema 1 and 2), so the caller names the schemas it accepts. Classes and
// objects share one index counter starting at 1, as the writer counts them.
class ObjectRecordReader {
public:
    // Reads the head of a record that must hold a new object of the class;
    // returns its schema. Throws ArchiveError on a null record, a reference to
    // an earlier object, another class or a schema not accepted.
    std::uint16_t ReadNewObject(ArchiveReader& archive, const QByteArray& className,
                                std::initializer_list<std::uint16_t> schemas);

private:
    struct Entry {
        bool isClass = false;
        QByteArray className;
        std::uint16_t schema = 0;
    };
    std::vector<Entry> m_map{Entry{}}; // index 0 is the null object
};

} // namespace zev
