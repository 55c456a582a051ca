#include "ui_PrandelSettingDlg.h"

#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <prandel/PrandelSettingDlg.h>

#include <QInputDialog>
#include <QPushButton>

namespace {

const int sampleRates[] = {22050, 32000, 44100, 48000};
const int audioBitRates[] = {64, 96, 128, 160, 192, 256, 320};

// Adds value to a combo box of numbers when it is not one of its items, in order.
void chooseNumber(QComboBox* box, int value)
{
    int row = box->findData(value);
    if (row < 0) {
        row = 0;
        while (row < box->count() && box->itemData(row).toInt() < value)
            ++row;
        box->insertItem(row, QString::number(value), value);
    }
    box->setCurrentIndex(row);
}

} // namespace

PrandelSettingDlg::PrandelSettingDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PrandelSettingDlg>())
{
    m_ui->setupUi(this);
    fillChoices();
    connect(m_ui->btnSaveAs, &QPushButton::clicked, this, &PrandelSettingDlg::onSaveAsClicked);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &PrandelSettingDlg::onDeleteClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &PrandelSettingDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &PrandelSettingDlg::reject);
    updateButtons();
}

PrandelSettingDlg::~PrandelSettingDlg() = default;

void PrandelSettingDlg::fillChoices()
{
    m_ui->cmbRatio->clear();
    m_ui->cmbRatio->addItem(tr("As the Source"), QSize(0, 0));
    m_ui->cmbRatio->addItem(QStringLiteral("4:3"), QSize(4, 3));
    m_ui->cmbRatio->addItem(QStringLiteral("16:9"), QSize(16, 9));
    m_ui->cmbSampleRate->clear();
    for (int rate : sampleRates)
        m_ui->cmbSampleRate->addItem(tr("%1 Hz").arg(rate), rate);
    m_ui->cmbAudioBitRate->clear();
    for (int rate : audioBitRates)
        m_ui->cmbAudioBitRate->addItem(tr("%1 kbit/s").arg(rate), rate);
    m_ui->cmbChannels->clear();
    m_ui->cmbChannels->addItem(tr("Mono"), 1);
    m_ui->cmbChannels->addItem(tr("Stereo"), 2);
}

bool PrandelSettingDlg::init(PrandelModel* model, const QModelIndex& current, COOutput* output)
{
    m_model = model;
    m_output = output;
    m_edits.clear();
    if (!model)
        return false;
    m_ui->treeProfiles->setModel(model);
    m_ui->treeProfiles->expandAll();
    connect(m_ui->treeProfiles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PrandelSettingDlg::onCurrentChanged, Qt::UniqueConnection);
    select(model->profileByModelIndex(current) ? current : model->defaultIndex());
    updateButtons();
    return true;
}

void PrandelSettingDlg::setCheckProfileUsableCallBack(ProfileUsableCallBack callBack, void* context)
{
    m_usable = callBack;
    m_usableContext = context;
    updateButtons();
}

QModelIndex PrandelSettingDlg::selectedItemIndex() const
{
    if (!m_model || !m_ui->treeProfiles->selectionModel())
        return {};
    const QModelIndex current = m_ui->treeProfiles->currentIndex();
    return m_model->profileByModelIndex(current) ? current : QModelIndex();
}

void PrandelSettingDlg::select(const QModelIndex& index)
{
    if (index.isValid())
        m_ui->treeProfiles->setCurrentIndex(index);
    else
        showProfile(nullptr);
}

void PrandelSettingDlg::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    keepEdits(previous);
    PrandelItem* profile = m_model ? m_model->profileByModelIndex(current) : nullptr;
    if (profile && m_edits.contains(profile->profileID())) {
        const PrandelItem kept = m_edits.value(profile->profileID());
        showProfile(&kept);
    } else {
        showProfile(profile);
    }
    updateButtons();
}

void PrandelSettingDlg::showProfile(const PrandelItem* profile)
{
    m_showing = true;
    m_ui->groupVideo->setEnabled(profile && !profile->isAudioOnly());
    m_ui->groupAudio->setEnabled(profile != nullptr);
    m_ui->editName->setText(profile ? profile->name() : QString());
    m_ui->editFormat->setText(profile ? tr("%1 (.%2)").arg(profile->muxer().toUpper(), profile->extension())
                                      : QString());
    m_ui->cmbVideoCodec->clear();
    if (profile && !profile->isAudioOnly()) {
        // Only the encoders of the profile's own kind: software, or its graphics card's.
        QStringList codecs{profile->videoCodec()};
        for (const QString& codec : profile->codecList().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const bool hardware = codec.startsWith(QLatin1String("h264_"));
            if (!codecs.contains(codec) && hardware == !profile->hardware().isEmpty())
                codecs.append(codec);
        }
        m_ui->cmbVideoCodec->addItems(codecs);
        m_ui->spinWidth->setValue(profile->width());
        m_ui->spinHeight->setValue(profile->height());
        m_ui->spinFrameRate->setValue(profile->frameRate());
        m_ui->spinVideoBitRate->setValue(profile->videoBitRate());
        const int ratio = m_ui->cmbRatio->findData(QSize(profile->displayRatioWidth(), profile->displayRatioHeight()));
        m_ui->cmbRatio->setCurrentIndex(qMax(0, ratio));
    }
    if (profile) {
        m_ui->editAudioCodec->setText(profile->audioCodec());
        chooseNumber(m_ui->cmbSampleRate, profile->sampleRate());
        // A lossless codec has no bit rate to choose.
        m_ui->cmbAudioBitRate->setEnabled(profile->audioBitRate() > 0);
        if (profile->audioBitRate() > 0)
            chooseNumber(m_ui->cmbAudioBitRate, profile->audioBitRate());
        m_ui->cmbChannels->setCurrentIndex(qMax(0, m_ui->cmbChannels->findData(profile->channels())));
    }
    m_showing = false;
}

PrandelItem PrandelSettingDlg::edited(const PrandelItem& profile) const
{
    PrandelItem out = profile;
    if (!profile.isAudioOnly()) {
        out.setVideoCodec(m_ui->cmbVideoCodec->currentText());
        // Encoders take even sizes only.
        out.setWidth(m_ui->spinWidth->value() & ~1);
        out.setHeight(m_ui->spinHeight->value() & ~1);
        out.setFrameRate(m_ui->spinFrameRate->value());
        out.setVideoBitRate(m_ui->spinVideoBitRate->value());
        const QSize ratio = m_ui->cmbRatio->currentData().toSize();
        out.setDisplayRatioWidth(ratio.width());
        out.setDisplayRatioHeight(ratio.height());
    }
    out.setSampleRate(m_ui->cmbSampleRate->currentData().toInt());
    if (profile.audioBitRate() > 0)
        out.setAudioBitRate(m_ui->cmbAudioBitRate->currentData().toInt());
    out.setChannels(m_ui->cmbChannels->currentData().toInt());
    return out;
}

void PrandelSettingDlg::keepEdits(const QModelIndex& index)
{
    const PrandelItem* profile = m_model ? m_model->profileByModelIndex(index) : nullptr;
    if (!profile)
        return;
    const PrandelItem base = m_edits.value(profile->profileID(), *profile);
    const PrandelItem now = edited(base);
    if (now.toJson() != profile->toJson())
        m_edits.insert(profile->profileID(), now);
    else
        m_edits.remove(profile->profileID());
}

void PrandelSettingDlg::updateButtons()
{
    PrandelItem* profile = m_model ? m_model->profileByModelIndex(selectedItemIndex()) : nullptr;
    const bool usable = profile && (!m_usable || m_usable(m_usableContext, profile));
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(usable);
    m_ui->btnSaveAs->setEnabled(profile != nullptr);
    m_ui->btnDelete->setEnabled(profile && profile->isUserProfile());
    m_ui->lblUsable->setText(profile && !usable ? tr("This profile cannot be used for the chosen item.") : QString());
}

void PrandelSettingDlg::onSaveAsClicked()
{
    const QModelIndex current = selectedItemIndex();
    PrandelItem* profile = m_model ? m_model->profileByModelIndex(current) : nullptr;
    if (!profile)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save As"), tr("Name of the new profile:"), QLineEdit::Normal,
                                               tr("%1 (Copy)").arg(profile->name()), &ok)
                                 .trimmed();
    if (!ok || name.isEmpty())
        return;
    const PrandelItem settings = edited(m_edits.value(profile->profileID(), *profile));
    m_edits.remove(profile->profileID());
    const QModelIndex added = m_model->addUserProfile(settings, name);
    if (!added.isValid()) {
        m_ui->lblUsable->setText(tr("The profile could not be saved."));
        return;
    }
    m_ui->treeProfiles->expandAll();
    select(added);
}

void PrandelSettingDlg::onDeleteClicked()
{
    const QModelIndex current = selectedItemIndex();
    PrandelItem* profile = m_model ? m_model->profileByModelIndex(current) : nullptr;
    if (!profile || !profile->isUserProfile())
        return;
    m_edits.remove(profile->profileID());
    m_model->removeUserProfile(current);
    select(m_model->defaultIndex());
    updateButtons();
}

void PrandelSettingDlg::accept()
{
    keepEdits(m_ui->treeProfiles->currentIndex());
    if (m_model) {
        for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
            m_model->changeProfile(m_model->indexOfProfile(m_model->profileByID(it.key())), it.value());
    }
    m_edits.clear();
    QDialog::accept();
}

void PrandelSettingDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        const QVariant rate = m_ui->cmbSampleRate->currentData();
        const QVariant bitRate = m_ui->cmbAudioBitRate->currentData();
        const QVariant channels = m_ui->cmbChannels->currentData();
        const QVariant ratio = m_ui->cmbRatio->currentData();
        fillChoices();
        chooseNumber(m_ui->cmbSampleRate, rate.toInt());
        if (bitRate.isValid())
            chooseNumber(m_ui->cmbAudioBitRate, bitRate.toInt());
        m_ui->cmbChannels->setCurrentIndex(qMax(0, m_ui->cmbChannels->findData(channels)));
        m_ui->cmbRatio->setCurrentIndex(qMax(0, m_ui->cmbRatio->findData(ratio)));
        updateButtons();
    }
}
