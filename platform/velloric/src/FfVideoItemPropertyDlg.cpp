/*
 * Shows the details of one list item as rows of label and value. The constructor builds an empty
 * tree and a Close button; init then fills the tree from the item behind a model index, so the
 * dialog has nothing to show until init has run. Rows follow the path of the data: the item
 * itself, the streams of its input, then its output, and the last two groups appear only if the
 * item has an input block or an output. The item is read and not changed.
 */
#include "FfVideoItemPropertyDlg.h"

#include "COOutput.h"
#include "FfVideoModel.h"
#include "FfVideoModelItem.h"

#include <mipsora/MediaRecords.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

FfVideoItemPropertyDlg::FfVideoItemPropertyDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FfVideoItemPropertyDlg"));
    setWindowTitle(tr("Properties"));
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, 380);
}

// Returns false for an index that does not come from an FfVideoModel or has no item behind it. The
// tree is emptied before that test, so a failed call leaves no rows of an earlier item.
bool FfVideoItemPropertyDlg::init(const QModelIndex& index)
{
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    m_tree->clear();
    if (!item)
        return false;
    // The tree given to the constructor owns the new line. The value is also its tooltip, so a
    // long path can be read in a narrow column.
    const auto row = [this](const QString& key, const QString& value) {
        auto* line = new QTreeWidgetItem(m_tree, {key, value});
        line->setToolTip(1, value);
    };
    row(tr("Name"), item->name());
    row(tr("Source"), QDir::toNativeSeparators(item->filePath()));
    row(tr("Duration"), item->data(FfVideoModelItem::ffvideo_column_duration).toString());
    if (const CIInput* block = item->input()) {
        const AVFileMediaInfo& media = block->mediaInfo;
        // A reported count above AVMaxVideoStreams shows just the first AVMaxVideoStreams entries;
        // the audio and subtitle loops are bounded the same way.
        for (int i = 0; i < qMin(media.videoStreamCount, AVMaxVideoStreams); ++i) {
            const AVVideoInfo& v = media.videos[i];
            row(tr("Video"), tr("%1, %2 x %3, %4 fps")
                                     .arg(QString::fromUtf8(v.codecName))
                                     .arg(v.width)
                                     .arg(v.height)
                                     .arg(v.frameRate, 0, 'f', 2));
        }
        for (int i = 0; i < qMin(media.audioStreamCount, AVMaxAudioStreams); ++i) {
            const AVAudioInfo& a = media.audios[i];
            // qstrnlen stops at a zero byte or after 30 bytes, so a code that fills its field
            // without a terminator is not read past that length.
            const QString language = QString::fromUtf8(a.languageCode, int(qstrnlen(a.languageCode, 30)));
            // The stream id is printed in hexadecimal: 4352 reads as 0x1100.
            row(tr("Audio"), tr("%1 %2 %3ch (0x%4)")
                                     .arg(language.isEmpty() ? tr("Unknown") : language)
                                     .arg(QString::fromUtf8(a.description1, int(qstrnlen(a.description1, 32))))
                                     .arg(a.channels)
                                     .arg(a.streamId, 0, 16));
        }
        for (int i = 0; i < qMin(media.subtitleCount, AVMaxSubtitleStreams); ++i) {
            const AVSubtitleInfo& s = media.subtitles[i];
            const QString language = QString::fromUtf8(s.languageCode, int(qstrnlen(s.languageCode, 14)));
            row(tr("Subtitle"),
                tr("%1 (0x%2)").arg(language.isEmpty() ? tr("Unknown") : language).arg(s.streamId, 0, 16));
        }
    }
    if (const COOutput* output = item->output(0)) {
        row(tr("Profile"), item->data(FfVideoModelItem::ffvideo_column_profile).toString());
        row(tr("Output"), item->data(FfVideoModelItem::ffvideo_column_output).toString());
        // An audio-only output, or one whose width is zero, gets no video row.
        if (output->audioOnly != 1 && output->width > 0)
            row(tr("Output video"), tr("%1, up to %2 x %3")
                                            .arg(QString::fromUtf8(output->videoCodec))
                                            .arg(output->width)
                                            .arg(output->height));
        row(tr("Output audio"), tr("%1, %2 Hz, %3 kbit/s")
                                        .arg(QString::fromUtf8(output->audioCodec))
                                        .arg(output->sampleRate)
                                        .arg(output->audioBitRate));
    }
    return true;
}
