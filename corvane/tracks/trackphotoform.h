#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QRect>

#include <array>
#include <memory>

class PhotoTrackModel;
class QAction;
class QListView;
class QMenu;

namespace Ui {
class trackphotoform;
}

// The page of the content area that shows a photo album or the camera roll as a grid of
// thumbnails, each with its check box. Two boxes above the grid check or uncheck every
// photo, a right click offers the photo commands of DeviceModel, and a double click on a
// picture opens the photo viewer. The skin's style sheet sets the cell pictures and margins
// through the eight properties below.
class trackphotoform : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString itemBgImage READ itemBgImage WRITE setItemBgImage)
    Q_PROPERTY(QString itemBgImageSelect READ itemBgImageSelect WRITE setItemBgImageSelect)
    Q_PROPERTY(QString itemBgImageBorder READ itemBgImageBorder WRITE setItemBgImageBorder)
    Q_PROPERTY(QString itemViewImage READ itemViewImage WRITE setItemViewImage)
    Q_PROPERTY(QString itemViewImageSelect READ itemViewImageSelect WRITE setItemViewImageSelect)
    Q_PROPERTY(QString itemViewImageBorder READ itemViewImageBorder WRITE setItemViewImageBorder)
    Q_PROPERTY(QString itemViewMargin READ itemViewMargin WRITE setItemViewMargin)
    Q_PROPERTY(QColor itemFontColor READ itemFontColor WRITE setItemFontColor)

public:
    // The entries of the right-click menu, in menu order.
    enum MenuEntry {
        AddFilesEntry,
        AddFolderEntry,
        PreviewEntry,
        ExportToPcEntry,
        ExportToDevicesEntry,
        CheckSelectedEntry,
        UncheckSelectedEntry,
        CheckAllEntry,
        UncheckAllEntry,
        SelectAllEntry,
        SelectInvertEntry,
        DeleteEntry,
        AddToAlbumEntry,
        MoveToAlbumEntry,
        CreateAlbumEntry,
        MenuEntryCount
    };

    explicit trackphotoform(QWidget* parent = nullptr);
    ~trackphotoform() override;

    QListView* photoView() const;
    QMenu* contextMenu() const { return m_pContextMenu; }
    QAction* menuAction(MenuEntry entry) const { return m_actions[entry]; }
    // Builds the right-click menu anew, as a right click does before the menu shows.
    void rebuildContextMenu();

    // The cell a photo is drawn in: the thumbnail's width with the side margins, and a fixed
    // height, both at the screen's zoom.
    QSize cellSize() const;
    // The cell picture (background and thumbnail frame) for the selected or normal state,
    // with the thumbnail and text areas relative to its top left corner.
    QPixmap cellPicture(bool selected, QRect& thumbnailArea, QRect& textArea);

    QString itemBgImage() const { return m_bgImage; }
    void setItemBgImage(const QString& path);
    QString itemBgImageSelect() const { return m_bgImageSelect; }
    void setItemBgImageSelect(const QString& path);
    QString itemBgImageBorder() const;
    void setItemBgImageBorder(const QString& text);
    QString itemViewImage() const { return m_viewImage; }
    void setItemViewImage(const QString& path);
    QString itemViewImageSelect() const { return m_viewImageSelect; }
    void setItemViewImageSelect(const QString& path);
    QString itemViewImageBorder() const;
    void setItemViewImageBorder(const QString& text);
    QString itemViewMargin() const;
    void setItemViewMargin(const QString& text);
    QColor itemFontColor() const { return m_fontColor; }
    void setItemFontColor(const QColor& colour) { m_fontColor = colour; }

    // Reads a margins text "top,right,bottom,left" into margins; an empty text or one that
    // does not split into four parts leaves them as they are, a part that is no number is 0.
    static void parseMargins(const QString& text, QMargins& margins);

signals:
    void updateUI();

public slots:
    void onPhotoViewContextMenu(const QPoint& position);
    void onContextMenuAboutToShow();
    void onSelectAll();
    // Opens the photo viewer on the selected photo.
    void onPreview();
    void onSignalProcessing(qint32 code);
    void onModelChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool menuEntryShown(MenuEntry entry) const;
    bool menuEntryEnabled(MenuEntry entry) const;
    void composeCellPictures();
    QPixmap composeCellPicture(const QPixmap& background, const QPixmap& frame) const;

    std::unique_ptr<Ui::trackphotoform> m_ui;
    QMenu* m_pContextMenu = nullptr;
    std::array<QAction*, MenuEntryCount> m_actions{};
    QList<QAction*> m_basicActions;
    PhotoTrackModel* m_pPhotoModel = nullptr;
    bool m_bPicturesDirty = true;
    QString m_bgImage;
    QPixmap m_bgPixmap;
    QString m_bgImageSelect;
    QPixmap m_bgSelectPixmap;
    QMargins m_bgBorder{0, 0, -1, -1};
    QString m_viewImage;
    QPixmap m_viewPixmap;
    QString m_viewImageSelect;
    QPixmap m_viewSelectPixmap;
    QMargins m_viewBorder{0, 0, -1, -1};
    QMargins m_viewMargin{0, 0, -1, -1};
    QColor m_fontColor = Qt::black;
    QPixmap m_cellPicture;
    QPixmap m_cellPictureSelect;
    QRect m_thumbnailArea;
    QRect m_textArea;
};
