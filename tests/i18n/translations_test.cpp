// The program in German: the translation file keeps every placeholder and accelerator of its sources, a locale with no
// translation leaves every text as written, and under German no window shows an English text.
#include "i18n/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <map>

#include "toolkit/timer.h"
#include "toolkit/translation.h"
#include "ui/wiring/program.h"

QT_BEGIN_NAMESPACE
// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or a form for each plural
};

// The text of the element the reader stands on, up to its end: lupdate writes a character XML cannot hold, such as a
// carriage return, as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                ++depth;
                if (xml.name() == QLatin1String("byte")) {
                    QString value = xml.attributes().value(QLatin1String("value")).toString();
                    const bool hex = value.startsWith(QLatin1Char('x'));
                    text += QChar(value.mid(hex ? 1 : 0).toUInt(nullptr, hex ? 16 : 10));
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
    return text;
}

std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back({context, {}, {}});
        } else if (name == QLatin1String("source")) {
            messages.back().source = elementText(xml);
        } else if (name == QLatin1String("translation") && !numerus) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = elementText(xml);
            messages.back().translations << (unfinished ? QString() : text);
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations << elementText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text ("%1", "%L2", "%n"), each once, in order of number.
QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured(0);
    found.removeDuplicates();
    found.sort();
    return found;
}

// The accelerators of a caption: "&" before anything but another "&" or a space.
int acceleratorsOf(const QString& text) {
    static const QRegularExpression accelerator(QStringLiteral("&(?![& ]|[a-z]+;)"));
    return static_cast<int>(text.count(accelerator));
}

// HTML tags of a text, without their attributes' order mattering: "<b>", "</p>", "<a href=...>".
QStringList tagsOf(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][^>]*>"));
    QStringList found;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) found << match.captured(0);
    found.sort();
    return found;
}

TEST(TranslationFile, EveryTranslationKeepsThePlaceholdersTagsAndAcceleratorOfItsSource) {
    const std::vector<Message> messages = messagesOf(QStringLiteral(BLINKORA_TS_FILE));
    ASSERT_GT(messages.size(), 100u);
    for (const Message& message : messages) {
        const std::string where = (message.context + QStringLiteral(": ") + message.source).toStdString();
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty()) << where;
            EXPECT_EQ(placeholdersOf(translation), placeholdersOf(message.source)) << where;
            EXPECT_EQ(acceleratorsOf(translation), acceleratorsOf(message.source)) << where;
            EXPECT_EQ(tagsOf(translation), tagsOf(message.source)) << where;
        }
    }
}

TEST(Locale, OnlyALanguageWithATranslationChangesTheTexts) {
    const char* source = "Displays this help and exits.";
    const QString english = QString::fromLatin1(source);
    for (const char* name : {"C", "en_US", "en_GB", "fr_FR"}) {
        EXPECT_EQ(i18n::installTranslations(QLocale(QString::fromLatin1(name))), QString()) << name;
        EXPECT_EQ(QCoreApplication::translate("CommandLine", source), english) << name;
        EXPECT_EQ(toolkit::translated("CommandLine", source), source) << name;
        EXPECT_EQ(i18n::localDecimal(QStringLiteral("4.8")), QStringLiteral("4.8")) << name;
    }

    EXPECT_TRUE(i18n::installTranslations(QLocale(QStringLiteral("de_AT"))).startsWith(QLatin1String("de")));
    const QString german = QCoreApplication::translate("CommandLine", source);
    EXPECT_NE(german, english);
    EXPECT_EQ(QString::fromStdString(toolkit::translated("CommandLine", source)), german);
    EXPECT_EQ(i18n::localDecimal(QStringLiteral("4.8")), QStringLiteral("4,8"));
    // Qt's own buttons speak the same language.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// As gettext does, LANGUAGE's list counts only where the message locale is neither C nor POSIX.
TEST(Locale, TheCLocaleIgnoresLanguage) {
    struct Row {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool c;
    };
    const Row rows[] = {
        {"LANG=C", "", "", "C", true},
        {"LANG=C.UTF-8", "", "", "C.UTF-8", true},
        {"LANG=POSIX", "", "", "POSIX", true},
        {"nothing set", "", "", "", true},
        {"LC_ALL=C over LANG=de_DE", "C", "", "de_DE.UTF-8", true},
        {"LC_MESSAGES=C over LANG=de_DE", "", "C", "de_DE.UTF-8", true},
        {"LANG=de_DE", "", "", "de_DE.UTF-8", false},
        {"LC_ALL=de_DE over LANG=C", "de_DE.UTF-8", "", "C", false},
    };
    qputenv("LANGUAGE", "de_DE:de");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qputenv("LC_ALL", row.lcAll);
        qputenv("LC_MESSAGES", row.lcMessages);
        qputenv("LANG", row.lang);
        EXPECT_EQ(i18n::messageLocale() == QLocale::c(), row.c);
    }
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    qputenv("LANG", "C");
    EXPECT_EQ(i18n::installTranslations(), QString());
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "Displays this help and exits."),
              QStringLiteral("Displays this help and exits."));
}

// Every text the windows show, keyed by where it is shown: window titles, captions, labels, menus, items, tool
// tips, accessible names and descriptions, and the help pages.
using Texts = std::map<QString, QString>;

void collect(Texts& texts, const QString& key, const QString& text) {
    if (!text.isEmpty()) texts[key] = text;
}

Texts shownTexts() {
    Texts texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        const QString windowKey = window->objectName() + QLatin1Char('/') +
                                  QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('/');
        collect(texts, windowKey + QStringLiteral("title"), window->windowTitle());
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (int index = 0; index < widgets.size(); ++index) {
            QWidget* widget = widgets[index];
            const QString key =
                windowKey + widget->objectName() + QLatin1Char('#') + QString::number(index) + QLatin1Char('.');
            collect(texts, key + QStringLiteral("name"), widget->accessibleName());
            collect(texts, key + QStringLiteral("description"), widget->accessibleDescription());
            collect(texts, key + QStringLiteral("tip"), widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget))
                collect(texts, key + QStringLiteral("text"), label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                collect(texts, key + QStringLiteral("text"), button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                collect(texts, key + QStringLiteral("title"), group->title());
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                collect(texts, key + QStringLiteral("placeholder"), field->placeholderText());
            if (auto* browser = qobject_cast<QTextBrowser*>(widget))
                collect(texts, key + QStringLiteral("page"), browser->toPlainText());
            if (auto* box = qobject_cast<QComboBox*>(widget)) {
                for (int item = 0; item < box->count(); ++item)
                    collect(texts, key + QStringLiteral("item") + QString::number(item), box->itemText(item));
            }
            if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                for (int tab = 0; tab < tabs->count(); ++tab)
                    collect(texts, key + QStringLiteral("tab") + QString::number(tab), tabs->tabText(tab));
            }
            const QList<QAction*> actions = widget->actions();
            for (int action = 0; action < actions.size(); ++action) {
                const QString actionKey = key + QStringLiteral("action") + QString::number(action) + QLatin1Char('.');
                collect(texts, actionKey + QStringLiteral("text"), actions[action]->text());
                collect(texts, actionKey + QStringLiteral("tip"), actions[action]->toolTip());
            }
        }
    }
    return texts;
}

// Shows the lamp window and every window and dialog the program has made.
void showEveryWindow(ui::Program& windows) {
    windows.lampWindow.show();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Dialog) widget->show();
    }
}

// The program's windows, every one shown, the help pages and the list of supported characters among them.
Texts textsOfEveryWindow() {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    showEveryWindow(windows);
    windows.lampWindow.showGettingStarted();
    windows.lampWindow.showCodeChart();
    if (auto* supported = windows.controlPanel.findChild<QAction*>(QStringLiteral("supportedCharactersAction")))
        supported->trigger();
    QCoreApplication::processEvents();
    Texts texts = shownTexts();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            collect(texts, QStringLiteral("box/") + box->text(), box->text());
            box->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

// A text is English under German when it reads the same as in English, holds a word, and the translation does not
// give it as it stands (a name such as "Transceiver", a shortcut, the program's own name). A field that shows data
// (the click sound's file, a lesson's characters) and the lamp window's title, the program's name and version, read
// the same in every language.
TEST(Windows, NoWindowShowsAnEnglishTextUnderGerman) {
    const Texts english = textsOfEveryWindow();
    ASSERT_FALSE(i18n::installTranslations(QLocale(QStringLiteral("de_DE"))).isEmpty());
    const Texts german = textsOfEveryWindow();

    QSet<QString> keptAsTheyStand{QCoreApplication::applicationName(),
                                  QCoreApplication::translate("QPlatformTheme", "OK"),
                                  QStringLiteral("Blinkora " BLINKORA_VERSION), QStringLiteral("Blinkora")};
    static const QRegularExpression dataField(QStringLiteral("/(clickSoundBox|lessonSet)#"));
    for (const Message& message : messagesOf(QStringLiteral(BLINKORA_TS_FILE))) {
        for (const QString& translation : message.translations) {
            if (translation == message.source) keptAsTheyStand << QString(translation).remove(QLatin1Char('&'));
        }
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList untranslated;
    int compared = 0;
    for (const auto& [key, text] : english) {
        const auto shown = german.find(key);
        if (shown == german.end()) continue;
        ++compared;
        if (shown->second != text || !text.contains(word)) continue;
        if (keptAsTheyStand.contains(QString(text).remove(QLatin1Char('&'))) || key.contains(dataField)) continue;
        untranslated << key + QStringLiteral(": ") + text.left(80);
    }
    EXPECT_GT(compared, 300);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
}

// What does not fit in a shown window: the custom drill's placeholder wider than its empty field, at the least size
// of its window, and a caption of the control panel (laid out by place, not by a layout) wider than its box or
// running into the control beside it.
QStringList cutTexts() {
    QStringList cut;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("pickedField"));
        if (!window->isVisible() || !field) continue;
        window->resize(window->minimumSizeHint());
        window->layout()->activate();
        const int room = field->width() - field->textMargins().left() - field->textMargins().right() - 2 * 2 -
                         2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (QFontMetrics(field->font()).horizontalAdvance(field->placeholderText()) > room)
            cut << window->objectName() + QStringLiteral(" cuts ") + field->placeholderText();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* area = window->findChild<QWidget*>(QStringLiteral("clientArea"));
        if (!window->isVisible() || !area || window->objectName() != QLatin1String("ControlPanel")) continue;
        for (auto* box : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* control : controls) {
                auto* label = qobject_cast<QLabel*>(control);
                auto* option = qobject_cast<QAbstractButton*>(control);
                if (!label && !option) continue;
                const QString what = window->objectName() + QLatin1Char('/') + control->objectName();
                if (control->sizeHint().width() > control->width()) cut << what + QStringLiteral(" is cut");
                // A caption needs a little air: one that ends where the next control begins reads as touching it.
                const QRect withAir = control->geometry().adjusted(-2, 0, 2, 0);
                for (QWidget* other : label ? controls : QList<QWidget*>{}) {
                    if (other != control && other->geometry().intersects(withAir))
                        cut << what + QStringLiteral(" touches ") + other->objectName();
                }
            }
        }
    }
    return cut;
}

// In English and in German, every placeholder and every caption of the panel is whole and clear of its neighbours.
TEST(Windows, EveryTextFitsItsPlaceInEnglishAndGerman) {
    for (const char* language : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(language);
        i18n::installTranslations(QLocale(QString::fromLatin1(language)));
        toolkit::VirtualScheduler scheduler;
        ui::Program windows(scheduler);
        showEveryWindow(windows);
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) box->close();
        }
    }
}

// The accelerator of a caption, lowercased, or nothing: the character after a "&" that is not doubled.
QChar acceleratorOf(const QString& text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2)) {
        if (text[at + 1] != QLatin1Char('&')) return text[at + 1].toLower();
    }
    return {};
}

// Alt and a letter reach one thing: in each menu its items, and in each window its menu bar's menus with the
// window's own captions, have accelerators of their own.
QStringList acceleratorClashes() {
    QStringList clashes;
    auto check = [&clashes](const QString& where, const QStringList& captions) {
        QMap<QChar, QString> taken;
        for (const QString& caption : captions) {
            const QChar key = acceleratorOf(caption);
            if (key.isNull()) continue;
            if (taken.contains(key))
                clashes << where + QStringLiteral(": ") + taken[key] + QStringLiteral(" / ") + caption;
            taken[key] = caption;
        }
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            QStringList items;
            for (QAction* action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator()) items << action->text();
            }
            check(menu->title(), items);
            continue;
        }
        if (!window->isVisible()) continue;
        QStringList captions;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (QAction* action : bar->actions()) captions << action->text();
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->window() != window) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) captions << button->text();
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) captions << label->text();
            if (auto* group = qobject_cast<QGroupBox*>(widget)) captions << group->title();
        }
        check(window->windowTitle(), captions);
    }
    return clashes;
}

TEST(Accelerators, OneToAKeyInEnglishThenGerman) {
    for (const char* language : {"C", "de_DE"}) {
        i18n::installTranslations(QLocale(QString::fromLatin1(language)));
        toolkit::VirtualScheduler scheduler;
        ui::Program windows(scheduler);
        showEveryWindow(windows);
        QCoreApplication::processEvents();
        const QStringList clashes = acceleratorClashes();
        EXPECT_TRUE(clashes.isEmpty()) << language << ":\n" << clashes.join(QLatin1Char('\n')).toStdString();
        for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
    }
}

}  // namespace
