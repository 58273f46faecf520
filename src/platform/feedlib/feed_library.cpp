/*
 * Opens, creates and edits a feed library kept as an SQLite file, holding a whole table in memory
 * as a cursor of rows. Open takes an exclusive file lock, opens the engine read-write or
 * read-only, applies defensive settings and checks the optional password verifier; openTable then
 * loads every column name and row into columns_ and rows_. Navigation moves position_ over those
 * rows, while edit or addNew, setValue and update stage a PendingChange and write it in one
 * transaction before re-reading the stored row. Every engine or usage failure is thrown as a
 * LibraryError carrying a LibraryCondition, an engine result code and a description.
 */
#include "platform/feedlib/feed_library.h"

#include "core/system_files.h"
#include "core/text_case.h"
#include "platform/feedlib/library_error.h"
#include "platform/feedlib/library_fields.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace zorv::feedlib {
namespace {

// The table that keeps a protected library's password verifier.
constexpr const char* kPasswordTable = "Password Verifier";
constexpr const char* kPasswordMethod = "PBKDF2-HMAC-SHA256";

// Wraps a name in double quotes and doubles any quote inside it, so a name such as a"b becomes
// "a""b" and always reads as one identifier in SQL.
std::string QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// Masks off the extended part of a result code, which SQLITE_OPEN_EXRESCODE turns on;
// SQLITE_BUSY_SNAPSHOT (517), for example, becomes 517 & 0xff = 5, SQLITE_BUSY, and maps to InUse.
LibraryCondition ConditionOf(int result)
{
    switch (result & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return LibraryCondition::NotAFeedLibrary;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return LibraryCondition::InUse;
    case SQLITE_READONLY: return LibraryCondition::ReadOnly;
    default: return LibraryCondition::EngineFailure;
    }
}

// Prefers the connection's own message, which names the failing statement's cause; without a
// handle only the generic text for the code is available.
[[noreturn]] void ThrowEngine(sqlite3* db, int result)
{
    std::string description = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    throw LibraryError(ConditionOf(result), result, std::move(description));
}

[[noreturn]] void ThrowCondition(LibraryCondition condition, int number, std::string description)
{
    throw LibraryError(condition, number, std::move(description));
}

// One prepared statement; values are always bound, never written into SQL.
class Statement {
public:
    // A statement that fails to prepare throws here, so a constructed Statement always holds a
    // usable handle for the destructor to finalize.
    Statement(sqlite3* db, const std::string& sql) : db_(db)
    {
        const int result = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr);
        if (result != SQLITE_OK)
            ThrowEngine(db, result);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A bool is stored as the integer 1 or 0; text is bound with its explicit size and
    // SQLITE_TRANSIENT, so the engine copies it and embedded zero bytes are kept.
    void bind(int index, const FieldValue& value)
    {
        int result = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(value))
            result = sqlite3_bind_null(statement_, index);
        else if (const auto* flag = std::get_if<bool>(&value))
            result = sqlite3_bind_int(statement_, index, *flag ? 1 : 0);
        else if (const auto* number = std::get_if<double>(&value))
            result = sqlite3_bind_double(statement_, index, *number);
        else {
            const auto& text = std::get<std::string>(value);
            result = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (result != SQLITE_OK)
            ThrowEngine(db_, result);
    }
    void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(statement_, index, value)); }
    void bindBlob(int index, const std::vector<std::uint8_t>& bytes)
    {
        check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }

    // True while a row is available.
    bool step()
    {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result == SQLITE_DONE)
            return false;
        ThrowEngine(db_, result);
    }
    void run()
    {
        while (step()) {
        }
    }

    int columnCount() const { return sqlite3_column_count(statement_); }
    std::string columnName(int column) const
    {
        const char* name = sqlite3_column_name(statement_, column);
        return name != nullptr ? name : std::string();
    }
    int columnType(int column) const { return sqlite3_column_type(statement_, column); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    // Reads the bytes through sqlite3_column_blob before asking for their count, the order the
    // engine needs for the count to describe those bytes; a NULL or empty cell gives an empty
    // string.
    std::string text(int column) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }
    std::vector<std::uint8_t> blob(int column) const
    {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return bytes != nullptr ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>();
    }
    // Integers come back as double, so a YesNo cell stored as 1 reads as 1.0 rather than true;
    // anything other than NULL, INTEGER or FLOAT is returned as a string of its bytes.
    FieldValue value(int column) const
    {
        switch (columnType(column)) {
        case SQLITE_NULL: return std::monostate{};
        case SQLITE_INTEGER: return static_cast<double>(integer(column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
        default: return text(column); // TEXT, or a BLOB taken as its bytes
        }
    }

private:
    void check(int result)
    {
        if (result != SQLITE_OK)
            ThrowEngine(db_, result);
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* db, const std::string& sql)
{
    Statement(db, sql).run();
}

// A write transaction that rolls back unless committed.
class Transaction {
public:
    // BEGIN IMMEDIATE takes the write lock at once, so a library another connection is writing
    // fails here as InUse before anything is changed.
    explicit Transaction(sqlite3* db) : db_(db) { Execute(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        // Rollback errors are ignored because a destructor must not throw, and this one often runs
        // while an exception from a failed statement is unwinding.
        if (!committed_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        Execute(db_, "COMMIT");
        committed_ = true;
    }

private:
    sqlite3* db_;
    bool committed_ = false;
};

bool TableExists(sqlite3* db, const char* table)
{
    // The name is matched without regard to case, since the engine itself treats table names that
    // way.
    Statement statement(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    statement.bind(1, FieldValue(std::string(table)));
    return statement.step() && statement.integer(0) > 0;
}

// Settings for a file the program did not necessarily write: no schema tricks,
// no triggers or views, checked cells, no memory mapping.
void ApplyDefensiveSettings(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    Execute(db, "PRAGMA cell_size_check = ON");
    Execute(db, "PRAGMA mmap_size = 0");
}

[[noreturn]] void ThrowDamagedPassword()
{
    ThrowCondition(LibraryCondition::NotAFeedLibrary, SQLITE_CORRUPT,
                   "The password record of this feed library is damaged.");
}

// Runs on every Open before any other table is read, so a protected library is never handed out
// without its password being checked.
void CheckPassword(sqlite3* db, std::string_view password)
{
    if (!TableExists(db, kPasswordTable))
        return; // not protected: any password or none opens it
    Statement statement(db, "SELECT " + QuoteIdentifier("Method") + ", " + QuoteIdentifier("Iterations") + ", "
                                + QuoteIdentifier("Salt") + ", " + QuoteIdentifier("Key") + " FROM "
                                + QuoteIdentifier(kPasswordTable));
    // Exactly one well-typed row is accepted: a missing row or a column of the wrong storage class
    // is reported as damage rather than as a wrong password.
    if (!statement.step() || statement.columnType(0) != SQLITE_TEXT || statement.columnType(1) != SQLITE_INTEGER
        || statement.columnType(2) != SQLITE_BLOB || statement.columnType(3) != SQLITE_BLOB)
        ThrowDamagedPassword();
    const std::string method = statement.text(0);
    const std::int64_t iterations = statement.integer(1);
    PasswordVerifier verifier;
    // A count outside the int range becomes 0 instead of being narrowed; 4294967301 would
    // otherwise turn into 5.
    verifier.iterations = iterations > 0 && iterations <= std::numeric_limits<int>::max() ? static_cast<int>(iterations)
                                                                                           : 0;
    verifier.salt = statement.blob(2);
    verifier.key = statement.blob(3);
    // Calling step a second time checks that no second verifier row exists; a second row is
    // treated as damage as well.
    if (statement.step() || method != kPasswordMethod || !IsWellFormed(verifier)
        || verifier.key.size() != kPasswordKeyBytes)
        ThrowDamagedPassword();
    // An empty password is refused without deriving a key, and its message asks for one instead of
    // calling it wrong.
    if (password.empty() || !MatchesPassword(verifier, password))
        ThrowCondition(LibraryCondition::WrongPassword, SQLITE_AUTH,
                       password.empty() ? "This feed library needs a password."
                                        : "The password is not valid for this feed library.");
}

// Builds the table from LibraryFields in their order; Title as Text and Active as YesNo, for
// instance, give CREATE TABLE followed by the quoted table name and ("Title" TEXT, "Active"
// INTEGER).
std::string TableDefinition()
{
    std::string sql = "CREATE TABLE " + QuoteIdentifier(kFeedLibraryTable) + " (";
    bool first = true;
    for (const LibraryField& field : LibraryFields()) {
        if (!first)
            sql += ", ";
        first = false;
        sql += QuoteIdentifier(field.name);
        switch (field.kind) {
        case FieldKind::Text: sql += " TEXT"; break;
        case FieldKind::YesNo: sql += " INTEGER"; break;
        case FieldKind::Number: sql += " REAL"; break;
        }
    }
    return sql + ")";
}

// Lets Create hold its handle in a unique_ptr, so any throw between opening and closing still
// closes the connection.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

} // namespace

std::filesystem::path LibraryFilePath(const std::string& folder, const std::string& fileName)
{
    return std::filesystem::path(folder) / fileName;
}

FeedLibrary::FeedLibrary(std::filesystem::path file, LibraryAccess access, sqlite3* db, ExclusiveFileLock lock)
    : file_(std::move(file)), access_(access), db_(db), lock_(std::move(lock))
{
}

FeedLibrary::~FeedLibrary()
{
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
}

std::unique_ptr<FeedLibrary> FeedLibrary::Open(const std::filesystem::path& file, LibraryAccess access,
                                               std::string_view password)
{
    // An absolute path never reads as a URI.
    const std::filesystem::path path = std::filesystem::absolute(file);
    std::error_code error;
    // A folder, a pipe, a socket or a device is no library; opening a pipe
    // to lock it would wait for as long as nothing writes into it.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A path that does not exist yet passes here; it then fails when opened, because the open
    // flags never include SQLITE_OPEN_CREATE.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        ThrowCondition(LibraryCondition::NotAFeedLibrary, SQLITE_NOTADB, "file is not a database");
    // The lock is taken before the size is read and before opening, and it moves into the library,
    // so it is held for as long as the handle is.
    ExclusiveFileLock lock = ExclusiveFileLock::Acquire(path);
    // The engine would open a zero-byte file as an empty database; refusing it here reports
    // NotAFeedLibrary at once instead of NoSuchTable at openTable.
    if (std::filesystem::file_size(path, error) == 0 && !error)
        ThrowCondition(LibraryCondition::NotAFeedLibrary, SQLITE_NOTADB, "file is not a database");

    // A library file marked read-only is kept as it is, even where the system
    // would let its user change it: a change to it is refused as the engine
    // refuses one to a file it may not write.
    const bool writable = access == LibraryAccess::ReadWrite && !IsReadOnlyFile(path);
    // NOMUTEX opens the handle without its own locking, so one library must not be used from two
    // threads at once; EXRESCODE makes failures carry extended codes.
    const int flags = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX
        | SQLITE_OPEN_EXRESCODE;
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // The library owns the handle from here on, so every failure closes it.
    std::unique_ptr<FeedLibrary> library(new FeedLibrary(path, access, db, std::move(lock)));
    if (result != SQLITE_OK)
        ThrowEngine(db, result);
    ApplyDefensiveSettings(db);
    CheckPassword(db, password);
    return library;
}

// O_EXCL creates the file only if nothing exists at the path, so an existing library is never
// overwritten; it fails, with errno's text in the description.
void FeedLibrary::Create(const std::filesystem::path& file, std::string_view password, int passwordIterations)
{
    const std::filesystem::path path = std::filesystem::absolute(file);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        ThrowCondition(LibraryCondition::EngineFailure, SQLITE_CANTOPEN,
                       "The feed library " + path.string() + " cannot be created: " + std::strerror(errno));
    ::close(fd);

    bool created = false;
    // Removes the new file on any throw until created is set; it is declared before db, so the
    // handle is closed before the file is removed.
    struct RemoveUnlessCreated {
        const std::filesystem::path& path;
        const bool& created;
        ~RemoveUnlessCreated()
        {
            if (!created) {
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
            }
        }
    } cleanup{path, created};

    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (result != SQLITE_OK)
        ThrowEngine(raw, result);
    ApplyDefensiveSettings(raw);
    {
        // The feed table and the password table are created in one transaction, so a library is
        // never left with only one of them.
        Transaction transaction(raw);
        Execute(raw, TableDefinition());
        if (!password.empty()) {
            const PasswordVerifier verifier = MakePasswordVerifier(password, passwordIterations);
            Execute(raw, "CREATE TABLE " + QuoteIdentifier(kPasswordTable) + " (" + QuoteIdentifier("Method")
                             + " TEXT NOT NULL, " + QuoteIdentifier("Iterations") + " INTEGER NOT NULL, "
                             + QuoteIdentifier("Salt") + " BLOB NOT NULL, " + QuoteIdentifier("Key")
                             + " BLOB NOT NULL)");
            Statement insert(raw, "INSERT INTO " + QuoteIdentifier(kPasswordTable) + " VALUES (?1, ?2, ?3, ?4)");
            insert.bind(1, FieldValue(std::string(kPasswordMethod)));
            insert.bind(2, static_cast<std::int64_t>(verifier.iterations));
            insert.bindBlob(3, verifier.salt);
            insert.bindBlob(4, verifier.key);
            insert.run();
        }
        transaction.commit();
    }
    // The handle is released from the unique_ptr before closing, so a close that fails is reported
    // once and still leaves created false, removing the file.
    const int closed = sqlite3_close_v2(db.release());
    if (closed != SQLITE_OK)
        ThrowEngine(nullptr, closed);
    created = true;
}

// A second close throws Closed; the lock is released only after the handle is closed, and all
// cached rows and any pending change are dropped.
void FeedLibrary::close()
{
    requireOpen();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    lock_.release();
    tableOpen_ = false;
    columns_.clear();
    rows_.clear();
    pending_.reset();
}

void FeedLibrary::requireOpen() const
{
    if (db_ == nullptr)
        ThrowCondition(LibraryCondition::Closed, SQLITE_MISUSE, "The feed library is already closed.");
}

void FeedLibrary::requireTable() const
{
    requireOpen();
    if (!tableOpen_)
        ThrowCondition(LibraryCondition::EngineFailure, SQLITE_MISUSE, "The table \"Feed Library\" is not open.");
}

void FeedLibrary::requireWritable() const
{
    requireTable();
    if (access_ == LibraryAccess::ReadOnly)
        ThrowCondition(LibraryCondition::ReadOnly, SQLITE_READONLY, "The feed library is opened read-only.");
}

// The table is marked open only after loadTable succeeds, so a load that throws leaves every
// cursor call refusing with "not open".
void FeedLibrary::openTable()
{
    requireOpen();
    if (!TableExists(db_, kFeedLibraryTable))
        ThrowCondition(LibraryCondition::NoSuchTable, SQLITE_ERROR,
                       "The database has no table \"" + std::string(kFeedLibraryTable) + "\".");
    loadTable();
    tableOpen_ = true;
}

void FeedLibrary::loadTable()
{
    // A writable library needs each record's row id to change it; a read-only
    // one reads the table as it stands, whatever kind of table it is.
    const bool withRowid = access_ == LibraryAccess::ReadWrite;
    const std::string table = QuoteIdentifier(kFeedLibraryTable);
    // ORDER BY rowid gives writable libraries a stable record order; the read-only query asks for
    // no rowid, so a table that has none can still be read.
    Statement statement(db_, withRowid ? "SELECT rowid, * FROM " + table + " ORDER BY rowid" : "SELECT * FROM " + table);
    const int first = withRowid ? 1 : 0;
    columns_.clear();
    // With the rowid read as column 0, column names start at 1, so columns_ and each Row's values
    // share one index for a field.
    for (int column = first; column < statement.columnCount(); ++column)
        columns_.push_back(statement.columnName(column));
    rows_.clear();
    while (statement.step()) {
        Row row;
        row.rowid = withRowid ? statement.integer(0) : 0;
        row.values.reserve(columns_.size());
        for (int column = first; column < statement.columnCount(); ++column)
            row.values.push_back(statement.value(column));
        rows_.push_back(std::move(row));
    }
    // Reloading puts the cursor back on the first record and drops any staged change, since old
    // positions no longer match rows_.
    position_ = 0;
    currentDeleted_ = false;
    pending_.reset();
}

// SELECT * yields the same columns in the same order as loadTable's query without its rowid, so
// the result lines up with columns_; a row that no longer exists comes back with no values.
FeedLibrary::Row FeedLibrary::readRow(std::int64_t rowid) const
{
    Statement statement(db_, "SELECT * FROM " + QuoteIdentifier(kFeedLibraryTable) + " WHERE rowid = ?1");
    statement.bind(1, rowid);
    Row row;
    row.rowid = rowid;
    if (statement.step())
        for (int column = 0; column < statement.columnCount(); ++column)
            row.values.push_back(statement.value(column));
    return row;
}

// Field names match without regard to case and the first match wins; -1 means no such column.
int FeedLibrary::columnIndex(std::string_view field) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (EqualsNoCase(columns_[i], field))
            return static_cast<int>(i);
    return -1;
}

int FeedLibrary::requireColumn(std::string_view field) const
{
    const int index = columnIndex(field);
    if (index < 0)
        ThrowCondition(LibraryCondition::NoSuchField, SQLITE_ERROR,
                       "The table \"Feed Library\" has no field \"" + std::string(field) + "\".");
    return index;
}

bool FeedLibrary::hasField(std::string_view field) const
{
    return columnIndex(field) >= 0;
}

std::size_t FeedLibrary::currentIndex() const
{
    requireTable();
    // After deleteCurrent there is no current record until moveNext, even though position_ then
    // points at the following row.
    if (currentDeleted_ || position_ >= rows_.size())
        ThrowCondition(LibraryCondition::NoCurrentRecord, SQLITE_NOTFOUND, "No current record.");
    return position_;
}

void FeedLibrary::moveFirst()
{
    requireTable();
    pending_.reset(); // moving drops a change that was not stored
    position_ = 0;
    currentDeleted_ = false;
    // On an empty table the cursor is left at the end, so eof is true after this throws.
    if (rows_.empty())
        ThrowCondition(LibraryCondition::NoCurrentRecord, SQLITE_NOTFOUND, "No current record.");
}

void FeedLibrary::moveNext()
{
    requireTable();
    pending_.reset(); // moving drops a change that was not stored
    if (currentDeleted_) {
        currentDeleted_ = false; // the record after the deleted one is already in its place
        return;
    }
    // Moving from the last record to the end is allowed and makes eof true; only a move from the
    // end throws.
    if (position_ >= rows_.size())
        ThrowCondition(LibraryCondition::NoCurrentRecord, SQLITE_NOTFOUND, "No current record.");
    ++position_;
}

bool FeedLibrary::eof() const
{
    requireTable();
    // After deleting the last of two rows, position_ 1 equals the size 1, yet eof stays false
    // until moveNext clears currentDeleted_.
    return !currentDeleted_ && position_ >= rows_.size();
}

const FieldValue& FeedLibrary::value(std::string_view field) const
{
    requireTable();
    const int column = requireColumn(field);
    // The reference points into rows_, so it stays valid only until update, deleteCurrent,
    // appendRecords or a reload changes the rows.
    return rows_[currentIndex()].values[static_cast<std::size_t>(column)];
}

LibraryRecord FeedLibrary::currentRecord() const
{
    const Row& row = rows_[currentIndex()];
    std::vector<LibraryRecord::Field> fields;
    fields.reserve(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        fields.emplace_back(columns_[i], row.values[i]);
    return LibraryRecord(std::move(fields));
}

void FeedLibrary::edit()
{
    requireWritable();
    // Called for its check alone: editing needs a current record, while adding does not.
    currentIndex();
    // Every slot starts as nullopt, meaning leave unchanged; setting a field to monostate instead
    // writes NULL.
    pending_ = PendingChange{false, std::vector<std::optional<FieldValue>>(columns_.size())};
}

void FeedLibrary::addNew()
{
    requireWritable();
    pending_ = PendingChange{true, std::vector<std::optional<FieldValue>>(columns_.size())};
}

void FeedLibrary::setValue(std::string_view field, FieldValue value)
{
    requireWritable();
    if (!pending_)
        ThrowCondition(LibraryCondition::NotEditing, SQLITE_MISUSE, "The record is not being edited or added.");
    pending_->values[static_cast<std::size_t>(requireColumn(field))] = std::move(value);
}

// Fields are set one at a time, so an unknown field throws after the earlier ones were already
// staged in the pending change.
void FeedLibrary::setRecord(const LibraryRecord& record)
{
    for (const auto& [name, value] : record.fields())
        setValue(name, value);
}

// Names and parameters count only the staged slots; values set for columns A and C of A, B, C give
// (A, C) VALUES (?1, ?2). Callers wrap this in a transaction.
std::int64_t FeedLibrary::insertRow(const std::vector<std::optional<FieldValue>>& values)
{
    std::string names;
    std::string parameters;
    int count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        if (count > 0) {
            names += ", ";
            parameters += ", ";
        }
        ++count;
        names += QuoteIdentifier(columns_[i]);
        parameters += "?" + std::to_string(count);
    }
    const std::string table = QuoteIdentifier(kFeedLibraryTable);
    Statement insert(db_, count == 0 ? "INSERT INTO " + table + " DEFAULT VALUES"
                                     : "INSERT INTO " + table + " (" + names + ") VALUES (" + parameters + ")");
    int parameter = 0;
    for (const auto& value : values)
        if (value)
            insert.bind(++parameter, *value);
    insert.run();
    return sqlite3_last_insert_rowid(db_);
}

void FeedLibrary::update()
{
    requireWritable();
    if (!pending_)
        ThrowCondition(LibraryCondition::NotEditing, SQLITE_MISUSE, "The record is not being edited or added.");
    // The change is taken out and cleared before writing, so a failed write discards it rather
    // than leaving it staged.
    const PendingChange change = std::move(*pending_);
    pending_.reset();

    if (change.adding) {
        // The new row goes to the end of rows_; a cursor that was at the end moves past it, so eof
        // stays true, and any other current record stays current.
        const bool atEnd = position_ >= rows_.size();
        Transaction transaction(db_);
        const std::int64_t rowid = insertRow(change.values);
        transaction.commit();
        // The stored row is re-read, so cells the change left out show what the engine actually
        // stored.
        rows_.push_back(readRow(rowid));
        if (atEnd)
            position_ = rows_.size(); // the position stays where it was
        return;
    }

    Row& row = rows_[currentIndex()];
    std::string assignments;
    int count = 0;
    for (std::size_t i = 0; i < change.values.size(); ++i) {
        if (!change.values[i])
            continue;
        if (count > 0)
            assignments += ", ";
        ++count;
        assignments += QuoteIdentifier(columns_[i]) + " = ?" + std::to_string(count);
    }
    // An edit with no field set writes nothing and opens no transaction.
    if (count == 0)
        return;
    Transaction transaction(db_);
    // The rowid takes the parameter after the values: two staged fields give SET "A" = ?1, "C" =
    // ?2 WHERE rowid = ?3.
    Statement statement(db_, "UPDATE " + QuoteIdentifier(kFeedLibraryTable) + " SET " + assignments + " WHERE rowid = ?"
                                 + std::to_string(count + 1));
    int parameter = 0;
    for (const auto& value : change.values)
        if (value)
            statement.bind(++parameter, *value);
    statement.bind(count + 1, row.rowid);
    statement.run();
    transaction.commit();
    row = readRow(row.rowid);
}

void FeedLibrary::cancelUpdate()
{
    requireTable();
    pending_.reset();
}

void FeedLibrary::deleteCurrent()
{
    requireWritable();
    const Row& row = rows_[currentIndex()];
    Transaction transaction(db_);
    Statement statement(db_, "DELETE FROM " + QuoteIdentifier(kFeedLibraryTable) + " WHERE rowid = ?1");
    statement.bind(1, row.rowid);
    statement.run();
    transaction.commit();
    // Erasing shifts the following record into position_, which is why moveNext then only clears
    // currentDeleted_ rather than advancing.
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position_));
    currentDeleted_ = true;
    pending_.reset();
}

void FeedLibrary::appendRecords(const std::vector<LibraryRecord>& records)
{
    requireWritable();
    // Every field is matched to its column before anything is written.
    std::vector<std::vector<std::optional<FieldValue>>> rows;
    rows.reserve(records.size());
    // Each field is matched to its column before the transaction opens, so an unknown field in any
    // record throws before anything is written.
    for (const LibraryRecord& record : records) {
        std::vector<std::optional<FieldValue>> values(columns_.size());
        for (const auto& [name, value] : record.fields())
            values[static_cast<std::size_t>(requireColumn(name))] = value;
        rows.push_back(std::move(values));
    }
    // All rows go in one transaction, so either every record is added or none is.
    Transaction transaction(db_);
    for (const auto& values : rows)
        insertRow(values);
    transaction.commit();
    // Reloading the table picks up the new rows and their rowids but moves the cursor back to the
    // first record and drops any staged change.
    loadTable();
}

} // namespace zorv::feedlib
