/*
 * Runs one end of a shared lamp lesson: a room served to students, or a student's connection to
 * such a room. Opening a room first leaves any joined one, and joining first closes any open one,
 * so the two roles replace each other. The caller reports the instructor's lamp edges and sending
 * state, which go to the server with times; edges received as a student go out again as signals.
 * The server's change signal redraws the room's state and the station table, so these views hold
 * no results of their own. The room's text ends either when the caller says sending stopped or
 * after the lamp has stayed dark long enough.
 */
#include "ui/windows/classroom_window.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "record/csv.h"
#include "toolkit/qt/saved_file.h"
#include "toolkit/utf8.h"

namespace ui {

namespace {

// A field's row: its label (its buddy, for the key) and the field, each named and described for a screen reader.
void addField(QFormLayout* form, const QString& text, QWidget* field, const QString& description) {
    auto* label = new QLabel(text, field->parentWidget());
    // The buddy makes the label's & key move the focus to the field.
    label->setBuddy(field);
    label->setAccessibleDescription(description);
    // The label's text serves as the spoken name without its key mark and colon: "Lis&ten on:" is
    // read as "Listen on".
    field->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    field->setAccessibleDescription(description);
    form->addRow(label, field);
}

// For widgets that have no label row of their own, where addField does not apply.
void describe(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// A station without a score gives an empty string, so its table cell stays blank instead of
// showing zero. A score of 95 gives "95.0 %", with the decimal mark of the user's locale.
QString scoreText(const std::optional<double>& accuracy) {
    return accuracy ? ClassroomWindow::tr("%1 %").arg(QLocale().toString(*accuracy, 'f', 1)) : QString();
}

}  // namespace

ClassroomWindow::ClassroomWindow(toolkit::Scheduler& scheduler, std::function<toolkit::CodeText()> sent,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_scheduler(scheduler),
      m_server(scheduler),
      m_client(scheduler),
      m_sent(std::move(sent)),
      m_restTimer(scheduler),
      m_tabs(new QTabWidget(this)) {
    setObjectName(QStringLiteral("classroomWindow"));
    setWindowTitle(tr("Classroom"));
    m_tabs->addTab(instructorPage(), tr("&Instructor"));
    m_tabs->addTab(studentPage(), tr("&Student"));
    describe(m_tabs->tabBar(), tr("Role"), tr("Open a room as the instructor, or join one as a student"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    resize(640, 420);

    m_restTimer.setInterval(kTextEndsAfterMs);
    // Fires once per dark spell, since it switches itself off first. The text is ended at the
    // moment the lamp went dark, not at the moment the wait ran out, so the wait does not count as
    // sending time. The scheduler's milliseconds are multiplied by 1000 for the room: dark since
    // 12000 is passed as 12000000.
    m_restTimer.setHandler([this] {
        m_restTimer.setEnabled(false);
        if (roomOpen()) m_server.room().endText(m_darkSince * 1000);
    });
    connect(&m_server, &classroom::qt::RoomServer::changed, this, [this] {
        showRoom();
        showStations();
    });
    connect(&m_client, &classroom::qt::StudentClient::joinedRoom, this, [this](int place, const QString& kept) {
        // The place is filled in before the kept copy: the copy is the student's own text, and if
        // it went in first, a "%1" or "%2" inside it could be taken for a marker.
        m_studentLabel->setText(
            kept.isEmpty() ? tr("Joined as station %1.").arg(place)
                           : tr("Joined again as station %1; the room kept your copy: %2").arg(place).arg(kept));
        m_joinButton->setText(tr("&Leave"));
    });
    connect(&m_client, &classroom::qt::StudentClient::joinRefused, this, [this](const QString& reason) {
        m_studentLabel->setText(reason == QStringLiteral("code")
                                    ? tr("The room refused the code.")
                                    : tr("The room refused to let you join (%1).").arg(reason));
        // The button's text is also the state that the click handler and the drop handler read, so
        // a refusal has to put it back to Join.
        m_joinButton->setText(tr("&Join"));
    });
    connect(&m_client, &classroom::qt::StudentClient::droppedOut, this, [this] {
        // A drop is reported only while the button reads Leave. After a refusal, the reason
        // already shown stays.
        if (m_joinButton->text() == tr("&Leave")) m_studentLabel->setText(tr("Connection lost; trying again..."));
    });
    connect(&m_client, &classroom::qt::StudentClient::copyScored, this, [this](double accuracy, bool scored) {
        // When the signal says the copy is not scored, the label keeps what it showed before.
        if (scored) m_studentLabel->setText(tr("The instructor scored your copy: %1").arg(scoreText(accuracy)));
    });
    connect(&m_client, &classroom::qt::StudentClient::lampEdge, this, [this](const classroom::ShownEdge& edge) {
        // A gap of at least kRestMs since the previous edge, lit or dark, counts as a new sending.
        // The starting signal goes out before the edge itself, so that a listener can make its
        // lamp ready before the first flash arrives.
        if (edge.shownAt - m_lastShown >= classroom::kRestMs) emit studentLampStarting();
        m_lastShown = edge.shownAt;
        emit studentLamp(edge.lit);
    });
}

QWidget* ClassroomWindow::instructorPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    m_listenField = new QLineEdit(page);
    m_listenField->setObjectName(QStringLiteral("listenField"));
    m_listenField->setPlaceholderText(tr("every interface"));
    addField(form, tr("Lis&ten on:"), m_listenField,
             tr("The address of this machine the room listens on; empty for every interface"));
    m_portField = new QSpinBox(page);
    m_portField->setObjectName(QStringLiteral("portField"));
    // Zero is the lowest value and so is shown as "any". The upper bound keeps the cast to quint16
    // in openRoom lossless.
    m_portField->setRange(0, 65535);
    m_portField->setSpecialValueText(tr("any"));
    addField(form, tr("&Port number:"), m_portField, tr("The room's port; any lets the system choose one"));
    m_delayField = new QSpinBox(page);
    m_delayField->setObjectName(QStringLiteral("delayField"));
    // The range has to come before the value: a spin box starts with a maximum of 99 and would cut
    // a larger default down to it.
    m_delayField->setRange(0, 10000);
    m_delayField->setValue(static_cast<int>(classroom::kDefaultDelayMs));
    m_delayField->setSuffix(tr(" ms"));
    addField(form, tr("&Delay:"), m_delayField,
             tr("How long after your lamp each student's lamp shows a flash, so the network's delays never show"));

    m_openButton = new QPushButton(tr("&Open room"), page);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    m_newTextButton = new QPushButton(tr("Ne&w text"), page);
    m_newTextButton->setObjectName(QStringLiteral("newTextButton"));
    m_newTextButton->setToolTip(tr("Sets the copies aside for a new text"));
    m_exportButton = new QPushButton(tr("&Export CSV..."), page);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    describe(m_openButton, tr("Open or close the room"), tr("Opens the room on the network, or closes it"));
    describe(m_newTextButton, tr("New text"), tr("Sets the copies aside for a new text"));
    describe(m_exportButton, tr("Export CSV"), tr("Writes the stations' table to a CSV file"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_newTextButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch();

    m_roomLabel = new QLabel(page);
    m_roomLabel->setObjectName(QStringLiteral("roomLabel"));
    // Lets the instructor copy the address and code out of the label.
    m_roomLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_countsLabel = new QLabel(page);
    m_countsLabel->setObjectName(QStringLiteral("countsLabel"));
    m_roomLabel->setAccessibleDescription(tr("The room's address and code, for the students"));
    m_countsLabel->setAccessibleDescription(tr("What the room refused or dropped"));
    // The four columns match the order of the cells that showStations writes.
    m_stationTable = new QTableWidget(0, 4, page);
    m_stationTable->setObjectName(QStringLiteral("stationTable"));
    m_stationTable->setHorizontalHeaderLabels({tr("Name"), tr("Connected"), tr("Copy"), tr("Score")});
    m_stationTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_stationTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stationTable->verticalHeader()->hide();  // the place is the row's; no corner button
    m_stationTable->verticalHeader()->setDefaultSectionSize(m_stationTable->fontMetrics().height() + 6);  // 30 in view
    describe(m_stationTable, tr("Stations"),
             tr("Each station: its name, whether it is connected, its copy, its score"));

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_roomLabel);
    layout->addWidget(m_stationTable);
    layout->addWidget(m_countsLabel);

    // The choice rests on the server's state, not on the button's text, unlike the student's
    // button.
    connect(m_openButton, &QPushButton::clicked, this, [this] { roomOpen() ? closeRoom() : openRoom(); });
    connect(m_newTextButton, &QPushButton::clicked, this, [this] {
        if (roomOpen()) m_server.room().beginText(m_sent());
    });
    connect(m_exportButton, &QPushButton::clicked, this, &ClassroomWindow::exportResults);
    // Sets the first texts and enabled states. It must come after the widgets above are made,
    // because showRoom uses the buttons, the fields and both labels.
    showRoom();
    return page;
}

QWidget* ClassroomWindow::studentPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    m_addressField = new QLineEdit(page);
    m_addressField->setObjectName(QStringLiteral("addressField"));
    addField(form, tr("&Address:"), m_addressField, tr("The room's address, as the instructor's window shows it"));
    m_codeField = new QLineEdit(page);
    m_codeField->setObjectName(QStringLiteral("codeField"));
    addField(form, tr("Room &code:"), m_codeField, tr("The room's code, as the instructor's window shows it"));
    m_nameField = new QLineEdit(page);
    m_nameField->setObjectName(QStringLiteral("nameField"));
    m_nameField->setMaxLength(static_cast<int>(classroom::kMaxNameLength));
    addField(form, tr("&Name:"), m_nameField, tr("Your name in the room; the same name takes back your place"));
    m_joinButton = new QPushButton(tr("&Join"), page);
    m_joinButton->setObjectName(QStringLiteral("joinButton"));
    m_studentLabel = new QLabel(tr("The instructor's lamp shows on your lamp; check your copy in Check copy as "
                                   "usual, and it goes to the instructor."),
                                page);
    m_studentLabel->setObjectName(QStringLiteral("studentLabel"));
    describe(m_joinButton, tr("Join or leave the room"), tr("Joins the room, or leaves it"));
    m_studentLabel->setAccessibleDescription(tr("Where your station stands in the room"));
    m_studentLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(m_joinButton, 0, Qt::AlignLeft);
    layout->addWidget(m_studentLabel);
    layout->addStretch();
    connect(m_joinButton, &QPushButton::clicked, this,
            [this] { m_joinButton->text() == tr("&Leave") ? leaveRoom() : joinRoom(); });
    return page;
}

void ClassroomWindow::openRoom() {
    leaveRoom();
    const QString listen = m_listenField->text().trimmed();
    // An empty field listens on every interface. Other text must be a numeric address:
    // QHostAddress looks up no host names, so "localhost" gives a null address and stops at the
    // check below.
    const QHostAddress address = listen.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(listen);
    if (address.isNull()) {
        m_roomLabel->setText(tr("'%1' is no address of this machine.").arg(listen));
        return;
    }
    if (!m_server.open(address, static_cast<quint16>(m_portField->value()))) {
        m_roomLabel->setText(tr("The room could not open: %1").arg(m_server.errorText()));
        return;
    }
    // Set anew at each opening. The delay field is locked while the room is open, so the value
    // read here holds until the room closes.
    m_server.room().setDelay(m_delayField->value());
    m_server.room().setSentText(m_sent);
    showRoom();
}

// Also called by joinRoom when no room may be open. The rows of the station table stay as they
// were, since showStations does nothing for a closed room.
void ClassroomWindow::closeRoom() {
    m_server.close();
    showRoom();
    showStations();
}

void ClassroomWindow::joinRoom() {
    closeRoom();
    m_client.join(QUrl(m_addressField->text().trimmed()), m_codeField->text().trimmed(), m_nameField->text().trimmed());
    m_studentLabel->setText(tr("Joining..."));
    // Changes before the room has answered, so the student can give up an attempt under way, and a
    // drop during it is reported.
    m_joinButton->setText(tr("&Leave"));
}

void ClassroomWindow::leaveRoom() {
    m_client.leave();
    m_joinButton->setText(tr("&Join"));
}

void ClassroomWindow::instructorLamp(bool lit) {
    if (!roomOpen()) return;
    m_server.lampEdge(lit, m_scheduler.now());
    // Every edge stops the wait and only a dark one starts it again, so the gaps between flashes
    // do not end the text unless one lasts kTextEndsAfterMs.
    m_restTimer.setEnabled(false);
    if (!lit) {
        m_darkSince = m_scheduler.now();
        m_restTimer.setEnabled(true);
    }
}

void ClassroomWindow::instructorSending(bool sending) {
    if (!roomOpen()) return;
    // The start and end are known here, so a wait left from an earlier dark edge must not end the
    // text a second time or cut short the new one.
    m_restTimer.setEnabled(false);
    if (sending)
        m_server.room().beginText(m_sent());
    else
        m_server.room().endText(m_server.clock());
}

void ClassroomWindow::sendCopy(const QString& copy) {
    // Outside a room the copy is dropped, not held for a later join.
    if (joined()) m_client.sendCopy(copy);
}

void ClassroomWindow::showRoom() {
    const bool open = roomOpen();
    m_openButton->setText(open ? tr("Cl&ose room") : tr("&Open room"));
    m_newTextButton->setEnabled(open);
    // These fields are read only when the room opens, so they are locked while a change would have
    // no effect.
    for (QWidget* field : std::initializer_list<QWidget*>{m_listenField, m_portField, m_delayField})
        field->setEnabled(!open);
    if (open) {
        m_roomLabel->setText(
            tr("Open at %1, code %2").arg(m_server.url().toString(), QString::fromStdString(m_server.room().code())));
        const classroom::RoomCounts& counts = m_server.room().counts();
        // The refused joins include the wrong codes, which are taken out so that none is counted
        // twice: 5 refused with 2 wrong codes shows as 2 and 3.
        m_countsLabel->setText(tr("Refused: %1 wrong codes, %2 other joins; dropped: %3 malformed, %4 oversized, %5 "
                                  "over the rate, %6 of another version")
                                   .arg(counts.wrongCode)
                                   .arg(counts.refusedJoins - counts.wrongCode)
                                   .arg(counts.malformed)
                                   .arg(counts.oversized)
                                   .arg(counts.overRate)
                                   .arg(counts.wrongVersion));
    } else if (!m_roomLabel->text().startsWith(tr("The room could not open"))) {
        // Skipped while the label shows why an opening failed, so the reason stays readable. The
        // check compares beginnings, so its string and the message in openRoom must begin alike in
        // every translation too.
        m_roomLabel->setText(tr("The room is closed: nothing listens."));
        m_countsLabel->clear();
    }
}

void ClassroomWindow::showStations() {
    if (!roomOpen()) return;
    const std::vector<classroom::Station>& stations = m_server.room().stations();
    m_stationTable->setRowCount(static_cast<int>(stations.size()));
    for (int row = 0; row < static_cast<int>(stations.size()); ++row) {
        const classroom::Station& station = stations[static_cast<std::size_t>(row)];
        const QString cells[] = {QString::fromStdString(station.name), station.connected ? tr("yes") : tr("no"),
                                 QString::fromStdString(station.copy.value_or("")), scoreText(station.accuracy)};
        for (int column = 0; column < 4; ++column) {
            auto* item = m_stationTable->item(row, column);
            // Cells are made once and then only given new text; the table owns them and deletes
            // those of rows that go.
            if (!item) m_stationTable->setItem(row, column, item = new QTableWidgetItem);
            item->setText(cells[column]);
        }
    }
}

std::string ClassroomWindow::resultsCsv() const {
    std::string csv = "name,connected,copy,accuracy_percent\r\n";  // the record's CSV line ends
    // A closed room gives the heading line alone.
    if (!roomOpen()) return csv;
    for (const classroom::Station& station : m_server.room().stations()) {
        // Name and copy are free text and go through csvField, so a comma or quote in them cannot
        // break the columns. The score is written with a point in every locale, such as 97.5, and
        // is empty when there is none.
        csv += record::csvField(station.name) + ',' + (station.connected ? "1" : "0") + ',' +
               record::csvField(station.copy.value_or("")) + ',' +
               (station.accuracy ? QString::number(*station.accuracy, 'f', 1).toStdString() : std::string()) + "\r\n";
    }
    return csv;
}

void ClassroomWindow::exportResults() {
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), QStringLiteral("classroom.csv"), tr("CSV files (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    // Built after the dialog closes, so copies and scores that came in while it was open are
    // included.
    const std::string csv = resultsCsv();
    if (const std::optional<QString> error = toolkit::qt::saveFile(file, QByteArray::fromStdString(csv)))
        QMessageBox::warning(this, tr("Export CSV"), *error);
}

}  // namespace ui
