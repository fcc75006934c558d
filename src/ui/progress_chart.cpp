// Drawing the timed runs' progress.
#include "ui/progress_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "app/timed_run.h"

namespace tovk::ui {
namespace {

// Inset on the left, right and bottom of the plot area; the left inset holds the scale's top
// number and the bottom inset holds the caption under the axis.
constexpr int kMargin = 24;

// One colour per difficulty, the same difficulty always the same colour.
QColor DifficultyColour(const std::string& difficulty) {
  // Four colours picked by hash modulo 4, so two different difficulties can share a colour.
  static const QColor kColours[] = {QColor(70, 110, 200), QColor(60, 160, 90), QColor(210, 140, 40),
                                    QColor(190, 60, 60)};
  const std::size_t index = std::hash<std::string>{}(difficulty) % std::size(kColours);
  return kColours[index];
}

int RateOf(const PracticeRun& run) {
  // Runs without timed data rate 0 and get a zero-height bar; otherwise RunRate gets the contacts
  // and the played minutes times 60.
  return run.timed ? RunRate(run.contacts, run.timed->minutesPlayed * 60) : 0;
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ProgressChart"));
  setAccessibleName(QStringLiteral("Timed runs"));
}

void ProgressChart::SetRuns(const std::vector<PracticeRun>& runs) {
  // The copy is what paintEvent draws; the same text goes to the accessible description and the
  // tooltip, and update() schedules the repaint.
  runs_ = runs;
  setAccessibleDescription(ProgressText(runs_));
  setToolTip(ProgressText(runs_));
  update();
}

QSize ProgressChart::sizeHint() const {
  return {420, 140};
}

QSize ProgressChart::minimumSizeHint() const {
  return {200, 100};
}

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().text().color());
  if (runs_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No timed runs yet."));
    return;
  }
  const QRect area = rect().adjusted(kMargin, 8, -kMargin, -kMargin);
  // The scale top is the highest rate, at least 50, rounded up to a multiple of 50: rates 30 and
  // 120 give (120 + 49) / 50 * 50 = 150, and all rates below 50 give 50.
  int top = 50;
  for (const PracticeRun& run : runs_) top = std::max(top, RateOf(run));
  top = (top + 49) / 50 * 50;
  painter.drawText(QRect(0, area.top(), kMargin - 2, 14), Qt::AlignRight, QString::number(top));
  painter.drawText(QRect(area.left(), area.bottom() + 4, area.width(), 14), Qt::AlignLeft,
                   QStringLiteral("Rate per hour (bars), accuracy (dots), oldest to newest"));
  painter.drawLine(area.bottomLeft(), area.bottomRight());

  // Each run gets an equal slot, e.g. a width of 372 with 4 runs gives 93 px, and its bar fills
  // the middle 60% of it.
  const double slot = static_cast<double>(area.width()) / static_cast<double>(runs_.size());
  QPointF lastDot;
  bool haveDot = false;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const PracticeRun& run = runs_[i];
    const double left = area.left() + slot * static_cast<double>(i);
    // Since top is at least every rate, no bar rises above the plot area.
    const double height = area.height() * RateOf(run) / static_cast<double>(top);
    painter.fillRect(QRectF(left + slot * 0.2, area.bottom() - height, slot * 0.6, height),
                     DifficultyColour(run.timed ? run.timed->difficulty : std::string()));
    // A run without accuracy draws no dot, and the line then joins the dots on either side of it.
    if (!run.accuracy) continue;
    // Accuracy is read as a percentage of the area's height: 0 sits on the axis and 100 at the
    // top.
    const QPointF dot(left + slot / 2, area.bottom() - area.height() * *run.accuracy / 100.0);
    if (haveDot) painter.drawLine(lastDot, dot);
    painter.drawEllipse(dot, 3, 3);
    lastDot = dot;
    haveDot = true;
  }
}

QString ProgressText(const std::vector<PracticeRun>& runs) {
  if (runs.empty()) return QStringLiteral("No timed runs yet.");
  QStringList parts;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const PracticeRun& run = runs[i];
    QString part = QStringLiteral("Run %1: %2/hr").arg(i + 1).arg(RateOf(run));
    if (run.accuracy) part += QStringLiteral(", accuracy %1%").arg(*run.accuracy);
    if (run.timed)
      part += QStringLiteral(", difficulty ") + QString::fromStdString(run.timed->difficulty);
    parts.append(part);
  }
  // Parts are joined with ". " and the last one ends with a full stop, matching the form in the
  // header comment.
  return parts.join(QStringLiteral(". ")) + u'.';
}

}  // namespace tovk::ui
