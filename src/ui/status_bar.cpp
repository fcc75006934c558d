// The status bar's panels.
#include "ui/status_bar.h"

#include <QHBoxLayout>

#include "app/status_panels.h"

namespace tovk::ui {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 1, 0, 1);
  row->setSpacing(1);
  for (int i = 0; i < kStatusPanelCount; ++i) {
    const StatusPanelRow& layout = StatusPanelRows()[i];
    auto* panel = new QLabel(QString::fromLatin1(layout.text), this);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setAccessibleName(QString::fromLatin1(layout.name) +
                             (layout.caption ? QString() : u' ' + panel->text()));
    panel->setFrameShape(layout.caption ? QFrame::NoFrame : QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment((layout.count ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The last panel takes what room is left: its texts are longer than its
    // design width ("QSO in progress").
    if (i == kStatusPanelCount - 1) {
      panel->setMinimumWidth(layout.width);
      row->addWidget(panel, 1);
    } else {
      panel->setFixedWidth(layout.width);
      row->addWidget(panel);
    }
    panels_[i] = panel;
  }
}

void StatusBar::SetPanel(int index, const QString& text) {
  if (index < 0 || index >= kStatusPanelCount) return;
  panels_[index]->setText(text);
  // A screen reader reads a value panel by its name: the name carries the value.
  const StatusPanelRow& layout = StatusPanelRows()[index];
  if (!layout.caption)
    panels_[index]->setAccessibleName(QString::fromLatin1(layout.name) + u' ' + text);
}

QString StatusBar::PanelText(int index) const {
  if (index < 0 || index >= kStatusPanelCount) return {};
  return panels_[index]->text();
}

}  // namespace tovk::ui
