// A feed-library database: one SQLite file holding the table "Feed Library".
// It is opened for exclusive use, read-only or writable, with the password
// of a protected library; its table is read as a recordset in table order,
// fields are read and written by name, and each stored change (a new, edited
// or deleted record) is one transaction. Every value is a bound parameter and
// every identifier is quoted; nothing in a file or a name becomes SQL text.
//
// Failures throw LibraryError; its condition tells apart what the program's
// messages need (file not found, wrong or missing password, not a feed
// library, in use, no such table, no current record, no such field, ...).
#pragma once

#include "platform/feedlib/file_lock.h"
#include "platform/feedlib/library_error.h"
#include "platform/feedlib/library_record.h"
#include "platform/feedlib/password_verifier.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zorv::feedlib {

enum class LibraryAccess { ReadOnly, ReadWrite };

class FeedLibrary {
public:
    // Opens an existing library; a missing file is FileNotFound and nothing
    // is created. A protected library needs its password (WrongPassword when
    // it is wrong or empty); an unprotected one opens with or without one.
    // Every file is opened with the engine's defensive settings. A file marked
    // read-only opened ReadWrite refuses every change (ReadOnly), whoever the
    // user is.
    static std::unique_ptr<FeedLibrary> Open(const std::filesystem::path& file, LibraryAccess access,
                                             std::string_view password);

    // Creates a new library with an empty table of the 88 fields, protected
    // by password unless it is empty. Never replaces an existing file.
    static void Create(const std::filesystem::path& file, std::string_view password,
                       int passwordIterations = kStandardPasswordIterations);

    ~FeedLibrary();
    FeedLibrary(const FeedLibrary&) = delete;
    FeedLibrary& operator=(const FeedLibrary&) = delete;

    const std::filesystem::path& file() const { return file_; }
    LibraryAccess access() const { return access_; }
    bool isOpen() const { return db_ != nullptr; }

    // Closes the database with its table and releases the file. Closing a
    // library that is already closed is the condition Closed.
    void close();

    // The table "Feed Library" as a recordset over all its records, in table
    // order, positioned on the first record (or at the end when it is empty).
    void openTable();
    bool tableOpen() const { return tableOpen_; }
    const std::vector<std::string>& fieldNames() const { return columns_; }
    bool hasField(std::string_view field) const;
    std::size_t recordCount() const { return rows_.size(); }

    // Moving: MoveFirst on an empty table and MoveNext at the end are
    // NoCurrentRecord; EOF is true once the position is past the last record.
    void moveFirst();
    void moveNext();
    bool eof() const;

    // The current record's value of a field (Null is a value);
    // NoSuchField, NoCurrentRecord.
    const FieldValue& value(std::string_view field) const;
    // The whole current record, for the reading rules.
    LibraryRecord currentRecord() const;

    // Changing records (a writable library only): Edit the current record or
    // AddNew, set values, then Update stores the record in one transaction
    // (CancelUpdate, or moving, drops the changes). Delete removes the current record at
    // once; the position then has no current record until the next move.
    void edit();
    void addNew();
    void setValue(std::string_view field, FieldValue value);
    void setRecord(const LibraryRecord& record);
    void update();
    void cancelUpdate();
    void deleteCurrent();

    // Adds records at the end of the table in one transaction, then reads the
    // table again, positioned on its first record.
    void appendRecords(const std::vector<LibraryRecord>& records);

private:
    struct Row {
        std::int64_t rowid = 0;
        std::vector<FieldValue> values;
    };
    struct PendingChange {
        bool adding = false;
        std::vector<std::optional<FieldValue>> values; // by column
    };

    FeedLibrary(std::filesystem::path file, LibraryAccess access, sqlite3* db, ExclusiveFileLock lock);

    void requireOpen() const;
    void requireTable() const;
    void requireWritable() const;
    std::size_t currentIndex() const; // NoCurrentRecord when there is none
    int columnIndex(std::string_view field) const; // -1 when missing
    int requireColumn(std::string_view field) const;
    void loadTable();
    Row readRow(std::int64_t rowid) const;
    std::int64_t insertRow(const std::vector<std::optional<FieldValue>>& values);

    std::filesystem::path file_;
    LibraryAccess access_;
    sqlite3* db_ = nullptr;
    ExclusiveFileLock lock_;
    bool tableOpen_ = false;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::size_t position_ = 0;
    bool currentDeleted_ = false;
    std::optional<PendingChange> pending_;
};

// The path of a library file from its folder and file name.
std::filesystem::path LibraryFilePath(const std::string& folder, const std::string& fileName);

} // namespace zorv::feedlib
