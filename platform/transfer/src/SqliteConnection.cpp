/*
 * Opens a uniquely named Qt connection to an SQLite file and removes it again on destruction. In
 * bounded mode it also reaches through the driver to SQLite's own handle to cap value sizes and
 * count work. The count belongs to the connection, so its statements draw on one shared budget.
 */
#include "SqliteConnection.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

struct SqliteConnection::Budget
{
    int used = 0;
    bool exceeded = false;
};

namespace {

int spendBudget(void* context)
{
    auto* budget = static_cast<SqliteConnection::Budget*>(context);
    // Called once per 1000 steps: call 2000000 still passes and call 2000001 interrupts. The count
    // is not reset, so later calls interrupt as well.
    if (++budget->used <= SqliteConnection::kWorkBudgetThousands)
        return 0;
    budget->exceeded = true;
    return 1; // interrupts the statement
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is checked first because the cast below reads the variant's raw storage.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

} // namespace

SqliteConnection::SqliteConnection(const QString& file, const QString& namePrefix, Mode mode)
{
    static QAtomicInt counter;
    m_name = namePrefix + QStringLiteral("-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    if (mode == ReadOnlyBounded)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    m_ok = db.open();
    if (m_ok && mode == ReadOnlyBounded) {
        sqlite3* handle = handleOf(db);
        if (!handle) {
            m_ok = false; // without the bounds the file is not read
            return;
        }
        m_budget = std::make_unique<Budget>();
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
        sqlite3_progress_handler(handle, 1000, &spendBudget, m_budget.get());
    }
}

SqliteConnection::~SqliteConnection()
{
    {
        // The inner scope ends this copy before removeDatabase, which expects no QSqlDatabase
        // object to be using the connection any more.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_budget) {
            if (sqlite3* handle = handleOf(db))
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteConnection::db() const { return QSqlDatabase::database(m_name, false); }

sqlite3* SqliteConnection::handle() const { return m_ok ? handleOf(db()) : nullptr; }

bool SqliteConnection::exec(const QString& sql)
{
    QSqlQuery q(db());
    return q.exec(sql);
}

bool SqliteConnection::budgetExceeded() const { return m_budget && m_budget->exceeded; }
