#include "app/helpabout.h"

#include "app/forms.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/runtimefolder.h"
#include "platform/widgets/colors.h"

HelpAbout::HelpAbout(Forms& forms, platform::Dialogs& dialogs, QObject* parent)
    : QObject(parent), forms_(forms), dialogs_(dialogs)
{
    auto& o = forms_.oprogramie;
    platform::bind(o.L_ZamknijOprog, &platform::CloseMark::clicked, this, &HelpAbout::L_ZamknijOprogClick);
    platform::bind(o.L_ZamknijOprog, &platform::CloseMark::entered, this,
                   &HelpAbout::L_ZamknijOprogMouseEnter);
    platform::bind(o.L_ZamknijOprog, &platform::CloseMark::left, this, &HelpAbout::L_ZamknijOprogMouseLeave);
    platform::bindClick(o.Button1, this, [this] { Button1Click(); });
}

QWidget* HelpAbout::panel() const
{
    return forms_.oprogramie.L_Oprogramie->parentWidget();
}

void HelpAbout::Menu_Pomoc_Obsluga()
{
    // A missing document or a system without a PDF viewer is named in a
    // message rather than answered with silence.
    platform::showDocument(dialogs_, platform::runtimePath(QStringLiteral("Pomoc/Pomoc.pdf")));
}

void HelpAbout::Pom_OprogramieClick()
{
    // Centred on the tab's size alone, never clamped: on a tab smaller than the
    // panel its Left or Top goes negative and the panel is cut off.
    const QWidget* tab = forms_.daneWyj.Panel_DaneWyj->parentWidget();
    QWidget* p = panel();
    p->move(platform::centredOffset(tab->width(), p->width()),
            platform::centredOffset(tab->height(), p->height()));
    p->show();
    p->raise();
}

void HelpAbout::L_ZamknijOprogClick()
{
    panel()->hide();
}

void HelpAbout::Button1Click()
{
    panel()->hide();
}

void HelpAbout::L_ZamknijOprogMouseEnter()
{
    forms_.oprogramie.L_ZamknijOprog->setColor(platform::colors::black);
}

void HelpAbout::L_ZamknijOprogMouseLeave()
{
    forms_.oprogramie.L_ZamknijOprog->setColor(platform::colors::activeBorder);
}
