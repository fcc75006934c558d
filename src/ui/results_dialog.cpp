// The results summary's widgets, filled from the figures and the history.
#include "ui/results_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/progress_chart.h"
#include "ui/rate_chart.h"
#include "world/text.h"

namespace tovk::ui {
namespace {

// The order must match FigureValues: grid row i pairs kFigureNames[i] with values[i], so both
// arrays and kFigureCount change together.
const char* const kFigureNames[] = {"Contacts", "Sections", "Score",         "Q/hr",
                                    "Dupes",    "Lids",     "Operating time"};
constexpr int kFigureCount = 7;

// The order must match RunCells; SetResults right-aligns every column from index 2 (Power)
// onwards.
const char* const kHistoryColumns[] = {"Run",   "Call", "Power",   "QSOs",   "Sections", "Score",
                                       "Dupes", "Lids", "Op time", "Copied", "Checked"};
constexpr int kHistoryColumnCount = 11;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::array<QString, kFigureCount> FigureValues(const ResultsSummary& s) {
  return {
      QString::number(s.contacts), QString::number(s.sections), Q(s.scoreText),    Q(s.rateText),
      QString::number(s.dupes),    QString::number(s.lids),     Q(s.operatingTime)};
}

// The run's date and time as a player reads it: "2024-11-16 14:05" from the
// ISO text; anything else as it stands.
QString RunTime(const std::string& when) {
  QString text = Q(when);
  // "2024-11-16T14:05:33" has 'T' at index 10, so left(10) gives the date and mid(11, 5) gives
  // "14:05"; text shorter than 16 characters or without that 'T' stays as it is.
  if (text.size() >= 16 && text[10] == u'T') return text.left(10) + u' ' + text.mid(11, 5);
  return text;
}

QStringList RunCells(const PracticeRun& run) {
  // Eleven cells, one per kHistoryColumns entry; a missing accuracy or checked score gives an
  // empty cell.
  return {RunTime(run.when),
          Q(run.call),
          QString::number(run.power),
          QString::number(run.contacts),
          QString::number(run.sections),
          Q(FormatScore(run.score)),
          QString::number(run.dupes),
          QString::number(run.lids),
          Q(run.operatingTime),
          run.accuracy ? QString::number(*run.accuracy) + u'%' : QString(),
          run.checkedScore ? Q(FormatScore(*run.checkedScore)) : QString()};
}

QGroupBox* Group(const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  return box;
}

}  // namespace

QStringList NeededSectionLines(const ResultsSummary& summary) {
  QStringList lines;
  // One line per call area in the summary's order, with the area's sections separated by spaces.
  for (const NeededSections& area : summary.sectionsNeeded) {
    QStringList sections;
    for (const std::string& section : area.sections) sections.append(Q(section));
    lines.append(Q(area.area) + QStringLiteral(": ") + sections.join(u' '));
  }
  if (lines.isEmpty()) lines.append(QStringLiteral("Every section worked"));
  return lines;
}

ResultsDialog::ResultsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ResultsDialog"));
  setWindowTitle(QStringLiteral("Results"));
  // Not modal, so the main window stays usable while the results are open.
  setModal(false);
  auto* column = new QVBoxLayout(this);

  // A timed run comes first: its line, its log check and how it compares.
  auto* timed = Group(QStringLiteral("Timed run"), this);
  // Kept so that SetResults can show or hide the group and TimedRunText can test its visibility.
  timedGroup_ = timed;
  auto* timedColumn = new QVBoxLayout(timed);
  timedRun_ = new QLabel(timed);
  timedRun_->setObjectName(QStringLiteral("TimedRun"));
  timedRun_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont timedFont = timedRun_->font();
  timedFont.setBold(true);
  timedRun_->setFont(timedFont);
  timedColumn->addWidget(timedRun_);
  column->addWidget(timed);
  // Hidden until SetResults receives a summary with a timed run.
  timed->setVisible(false);

  auto* top = new QHBoxLayout;
  auto* results = Group(QStringLiteral("Results"), this);
  auto* figureGrid = new QGridLayout(results);
  // figures_ keeps each name/value pair in row order; SetResults fills the values by index and
  // FiguresText reads them back.
  for (int i = 0; i < kFigureCount; ++i) {
    auto* name = new QLabel(QString::fromLatin1(kFigureNames[i]), results);
    auto* value = new QLabel(results);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    figureGrid->addWidget(name, i, 0);
    figureGrid->addWidget(value, i, 1);
    figures_.emplace_back(name, value);
  }
  unread_ = new QLabel(results);
  unread_->setWordWrap(true);
  // The unread and pile-up notes span both columns below the figures; the stretch on the last row
  // keeps the rows packed at the top.
  figureGrid->addWidget(unread_, kFigureCount, 0, 1, 2);
  pileUps_ = new QLabel(results);
  pileUps_->setWordWrap(true);
  figureGrid->addWidget(pileUps_, kFigureCount + 1, 0, 1, 2);
  figureGrid->setRowStretch(kFigureCount + 1, 1);
  top->addWidget(results);

  auto* right = new QVBoxLayout;
  auto* bands = Group(QStringLiteral("Contacts per band"), this);
  auto* bandGrid = new QGridLayout(bands);
  // One column per band, with the name on row 0 and the count on row 1; bandCounts_ is indexed by
  // band number.
  for (int band = 0; band < kBandCount; ++band) {
    auto* name = new QLabel(QString::fromLatin1(kBands[band]) + QStringLiteral(" m"), bands);
    auto* count = new QLabel(bands);
    name->setAlignment(Qt::AlignCenter);
    count->setAlignment(Qt::AlignCenter);
    bandGrid->addWidget(name, 0, band);
    bandGrid->addWidget(count, 1, band);
    bandCounts_.push_back(count);
  }
  right->addWidget(bands);
  auto* needed = Group(QStringLiteral("Sections still needed"), this);
  auto* neededColumn = new QVBoxLayout(needed);
  needed_ = new QLabel(needed);
  needed_->setWordWrap(true);
  needed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  needed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  neededColumn->addWidget(needed_);
  // Stretch 1 gives the needed sections any spare height in the right-hand column.
  right->addWidget(needed, 1);
  top->addLayout(right, 1);
  column->addLayout(top);

  auto* logCheck = Group(QStringLiteral("Log check (copied by ear)"), this);
  logCheckGroup_ = logCheck;
  auto* logCheckColumn = new QVBoxLayout(logCheck);
  logCheck_ = new QLabel(logCheck);
  logCheck_->setObjectName(QStringLiteral("LogCheck"));
  logCheck_->setWordWrap(true);
  logCheck_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  logCheckColumn->addWidget(logCheck_);
  column->addWidget(logCheck);

  auto* rate = Group(QStringLiteral("Rate"), this);
  auto* rateColumn = new QVBoxLayout(rate);
  chart_ = new RateChart(rate);
  rateColumn->addWidget(chart_, 1);
  saveChart_ = new QPushButton(QStringLiteral("Save chart as PNG..."), rate);
  // A click goes to SaveChartClicked, which asks for a name through askFile_ and then calls
  // SaveChart.
  connect(saveChart_, &QPushButton::clicked, this, &ResultsDialog::SaveChartClicked);
  rateColumn->addWidget(saveChart_, 0, Qt::AlignRight);
  column->addWidget(rate, 1);

  auto* progress = Group(QStringLiteral("Progress of the timed runs"), this);
  progressGroup_ = progress;
  auto* progressColumn = new QVBoxLayout(progress);
  progress_ = new ProgressChart(progress);
  progressColumn->addWidget(progress_, 1);
  column->addWidget(progress, 1);
  // Hidden until SetResults receives at least one timed run.
  progress->setVisible(false);

  auto* past = Group(QStringLiteral("Practice history"), this);
  auto* pastColumn = new QVBoxLayout(past);
  history_ = new QTableWidget(0, kHistoryColumnCount, past);
  history_->setObjectName(QStringLiteral("PracticeHistory"));
  QStringList headers;
  for (const char* header : kHistoryColumns) headers.append(QString::fromLatin1(header));
  history_->setHorizontalHeaderLabels(headers);
  history_->verticalHeader()->setVisible(false);
  history_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  history_->setSelectionBehavior(QAbstractItemView::SelectRows);
  history_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  history_->horizontalHeader()->setStretchLastSection(true);
  // The chart takes the room the ten runs do not need.
  history_->setMinimumHeight(120);
  history_->setMaximumHeight(160);
  pastColumn->addWidget(history_);
  noHistory_ = new QLabel(QStringLiteral("No finished contests yet."), past);
  pastColumn->addWidget(noHistory_);
  column->addWidget(past);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button emits rejected, which is connected to close().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  column->addWidget(buttons);

  // The default asker opens a save dialog; an empty answer means it was cancelled. SetFileAsker
  // replaces it.
  askFile_ = [](QWidget* owner, const QString& proposed) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("Save chart as PNG"), proposed,
                                        QStringLiteral("PNG pictures (*.png)"));
  };
  resize(660, 720);
}

void ResultsDialog::SetResults(const ResultsSummary& summary, const std::vector<PracticeRun>& runs,
                               const LogCheck& check) {
  QStringList checkLines;
  for (const std::string& line : LogCheckLines(check)) checkLines.append(Q(line));
  logCheck_->setText(checkLines.join(u'\n'));
  // The group is hidden when LogCheckLines gives no lines.
  logCheckGroup_->setVisible(!checkLines.isEmpty());

  const auto values = FigureValues(summary);
  for (int i = 0; i < kFigureCount; ++i) figures_[i].second->setText(values[i]);
  // The text is set even when hidden; exactly 1 takes the singular form, and 3 gives "3 log lines
  // could not be read".
  unread_->setVisible(summary.unreadLines > 0);
  unread_->setText(summary.unreadLines == 1
                       ? QStringLiteral("1 log line could not be read")
                       : QStringLiteral("%1 log lines could not be read").arg(summary.unreadLines));
  // Only a contest with pile-ups has figures of them.
  pileUps_->setVisible(summary.pileCallers > 0);
  pileUps_->setText(QStringLiteral("Pile-ups: %1 callers, %2 worked, %3 gave up")
                        .arg(summary.pileCallers)
                        .arg(summary.pileWorked)
                        .arg(summary.pileGaveUp));
  for (int band = 0; band < kBandCount; ++band)
    bandCounts_[band]->setText(QString::number(summary.contactsPerBand[band]));
  needed_->setText(NeededSectionLines(summary).join(u'\n'));
  // The chart repaints from these per-hour counts.
  chart_->SetCounts(summary.contactsPerHour);

  QStringList timedLines;
  // The run line always comes first; the check line and the comparison follow only when they are
  // not empty.
  if (summary.timedRun) {
    timedLines.append(Q(TimedRunLine(*summary.timedRun)));
    if (const std::string line = TimedRunCheckLine(summary.timedRun->run); !line.empty())
      timedLines.append(Q(line));
    if (!summary.timedRun->comparison.empty()) timedLines.append(Q(summary.timedRun->comparison));
  }
  timedRun_->setText(timedLines.join(u'\n'));
  // Visibility follows whether a timed run exists, not how many lines were collected.
  timedGroup_->setVisible(summary.timedRun.has_value());
  progress_->SetRuns(summary.timedRuns);
  progressGroup_->setVisible(!summary.timedRuns.empty());

  // Clearing first means a second SetResults call replaces the rows instead of adding to them.
  history_->setRowCount(0);
  for (const PracticeRun& run : runs) {
    const int row = history_->rowCount();
    history_->insertRow(row);
    const QStringList cells = RunCells(run);
    for (int column = 0; column < kHistoryColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // Run and Call stay left-aligned; the numeric columns align right.
      if (column >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      history_->setItem(row, column, item);
    }
  }
  // The table and the "No finished contests yet." label take turns, so exactly one of them shows.
  history_->setVisible(!runs.empty());
  noHistory_->setVisible(runs.empty());
  // Runs arrive oldest first, so the last row is the newest.
  history_->scrollToBottom();  // the latest run
}

QString ResultsDialog::FiguresText() const {
  QStringList lines;
  for (const auto& [name, value] : figures_) lines.append(name->text() + u' ' + value->text());
  // isVisibleTo(this) asks whether the label would show while the dialog does, so the text is
  // correct even before the dialog is on screen.
  if (unread_->isVisibleTo(this)) lines.append(unread_->text());
  if (pileUps_->isVisibleTo(this)) lines.append(pileUps_->text());
  QStringList bands;
  for (int band = 0; band < kBandCount; ++band)
    bands.append(QString::fromLatin1(kBands[band]) + u':' + bandCounts_[band]->text());
  lines.append(bands.join(u' '));
  lines.append(needed_->text());
  return lines.join(u'\n');
}

QString ResultsDialog::TimedRunText() const {
  // Empty when the timed group is hidden, which is the case after a contest without a timed run.
  return timedGroup_->isVisibleTo(this) ? timedRun_->text() : QString();
}

QString ResultsDialog::LogCheckText() const {
  return logCheckGroup_->isVisibleTo(this) ? logCheck_->text() : QString();
}

bool ResultsDialog::SaveChart(const QString& file) const {
  // QSaveFile writes to a temporary file and only commit() puts it in place of `file`;
  // cancelWriting() throws the partial picture away, leaving any existing file untouched.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  // grab() renders the chart as it currently stands, at the widget's size.
  if (!chart_->grab().save(&out, "PNG")) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

void ResultsDialog::SaveChartClicked() {
  // "rate.png" is only the proposed name; an empty answer means the player cancelled, and nothing
  // else happens.
  const QString file = askFile_(this, QStringLiteral("rate.png"));
  if (file.isEmpty()) return;
  if (SaveChart(file)) return;
  // Only a failed write is reported to the player.
  QMessageBox::information(this, QStringLiteral("Tovk"),
                           QStringLiteral("Error writing file ") + file);
}

}  // namespace tovk::ui
