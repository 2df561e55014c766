/*
 * Sets up the crossfader strip from its form and hands out the three controls, whose signals and
 * values the owner uses directly.
 */
#include "CrossfaderWidget.h"

#include "ui_CrossfaderWidget.h"

#include "foundation/Util.h"
#include "widgets/FloatSlider.h"

#include <QColor>

CrossfaderWidget::CrossfaderWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CrossfaderWidget)
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);

    // The slider runs from 0 at deck A to 1 at deck B, starts at deck A and has its default in the
    // middle, at 0.5.
    FloatSlider *slider = m_ui->crossfaderSlider;
    slider->setFloatRange(0.0f, 1.0f);
    slider->setDefaultValue(0.5f);
    slider->setFloatValue(0.0f);
    // The sub-page and add-page parts in the sheet below are transparent so that the groove's
    // gradient shows on both sides of the handle.
    slider->setTickDivisions(2);
    // Orange at deck A running into blue at deck B.
    slider->setStyleSheet(
        QStringLiteral(
            "QSlider::groove:horizontal {  border: 1px solid #555555;  height: 6px;  background: "
            "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2);  border-radius: "
            "3px;}QSlider::handle:horizontal {  background: #cccccc;  border: 1px solid #888888;  "
            "width: 24px;  margin: -6px 0;  border-radius: 5px;}QSlider::handle:horizontal:hover "
            "{  background: #ffffff;}QSlider::sub-page:horizontal, QSlider::add-page:horizontal "
            "{  background: transparent;  border: none;}")
            .arg(QColor(0xFF, 0x8C, 0x00).name(), QColor(0x1E, 0x90, 0xFF).name()));

    Util::fitComboBoxToItems(m_ui->autoCrossfadeComboBox);
    // A plain QWidget subclass paints no style sheet background without this attribute. The object
    // name lets a sheet address this widget by its ID.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("CrossfaderWidget"));
}

CrossfaderWidget::~CrossfaderWidget()
{
    // The form object is no QObject and has to be deleted here; the controls it points to are
    // children of this widget and go with it.
    delete m_ui;
}

FloatSlider *CrossfaderWidget::crossfaderSlider() const
{
    return m_ui->crossfaderSlider;
}
QComboBox *CrossfaderWidget::autoCrossfadeComboBox() const
{
    return m_ui->autoCrossfadeComboBox;
}
QDoubleSpinBox *CrossfaderWidget::crossfadeDurationSpinBox() const
{
    return m_ui->crossfadeDurationSpinBox;
}
