#pragma once

#include <mipsora/MediaRecords.h>
#include <mipsora/MipsoraGlobal.h>

#include <QObject>
#include <QString>

// The media library's preview object. Its file information call is static and
// re-entrant, so worker threads may ask about files without a player.
class MIPSORA_EXPORT QFFPreviewWrapper : public QObject
{
    Q_OBJECT
public:
    explicit QFFPreviewWrapper(QObject* parent = nullptr);
    ~QFFPreviewWrapper() override;

    // Fills info (zero-filled by the caller) with the duration and the streams of the
    // file at path (a local path, or "ufile:" + a local path). False when the file
    // cannot be opened or holds no stream; info then keeps what was known.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info);
    // The same for one player: false when the file cannot be previewed.
    bool GetFileInfoInternal(const QString& path, AVFileMediaInfo* info);
};
