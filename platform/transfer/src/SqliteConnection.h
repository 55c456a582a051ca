#ifndef TRANSFER_SQLITECONNECTION_H
#define TRANSFER_SQLITECONNECTION_H

#include <QSqlDatabase>
#include <QString>

#include <memory>

struct sqlite3;

// An SQLite connection of its own for one use of a database file: the library is called
// from many threads, and a Qt connection belongs to the thread that made it. Closed and
// removed when it goes out of scope.
class SqliteConnection
{
public:
    enum Mode {
        ReadWrite,
        // For stored data from a device: opened read-only, texts and blobs limited in
        // length, and every statement given a work budget, so a hostile database (an
        // endless recursive view, a huge generated value) ends as "damaged" instead of
        // running without end.
        ReadOnlyBounded
    };

    // namePrefix tells the connections of one store apart in Qt's list of connections.
    SqliteConnection(const QString& file, const QString& namePrefix, Mode mode = ReadWrite);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool ok() const { return m_ok; }
    QSqlDatabase db() const;
    // SQLite's own handle of the connection (its bounds and work budget apply), or null.
    sqlite3* handle() const;
    // Runs one statement without bound values.
    bool exec(const QString& sql);
    // True when a statement was stopped because it used up its work budget.
    bool budgetExceeded() const;

    // Virtual-machine steps (in thousands) one connection may run in all.
    static constexpr int kWorkBudgetThousands = 2000000;
    static constexpr int kMaxValueBytes = 32 * 1024 * 1024;

    struct Budget; // what the progress handler counts

private:
    QString m_name;
    bool m_ok = false;
    std::unique_ptr<Budget> m_budget;
};

#endif
