// "Setup.xml": the settings store and the toolkit's XML store under it.

#include "app/configure.h"
#include "app/configuremanager.h"
#include "fuzz/fuzzfolder.h"
#include "toolkit/core/cgenericds.h"

#include <cstddef>
#include <cstdint>

using apt::ConfigureManager;
using MovraGUIToolkit::CGenericDS;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &folder = FuzzFolder::instance();
    // Not the folder's own "Setup.xml", which keeps it a program folder.
    const QString path = folder.path(QStringLiteral("input/Setup.xml"));
    folder.write(QStringLiteral("input/Setup.xml"), fuzzInput(data, size));

    ConfigureManager *settings = ConfigureManager::instance();
    const bool loaded = settings->load(path);
    for (int key = -1; key <= 8; ++key) {
        const auto configureKey = static_cast<ConfigureManager::ConfigureKey>(key);
        const apt::Configure *found = settings->find(configureKey);
        fuzzCheck(loaded || !found, "a file that does not load leaves no settings");
        if (found)
            fuzzCheck(found->strName == ConfigureManager::keyName(configureKey),
                "a setting is found under its own name");
    }
    settings->translator();

    CGenericDS root;
    fuzzCheck(root.LoadXML(path) == loaded, "the store and the settings agree on loading");
    for (int i = 0, count = root.GetChildrenCount(); i < count; ++i) {
        CGenericDS value = root.GetChild(i).GetChildByName(QStringLiteral("Value"));
        value.GetName();
        value.SetValue(value.GetValue() + QLatin1Char('1'));
    }
    const QString copy = folder.path(QStringLiteral("input/copy.xml"));
    // Qt's DOM writes back a declaration it accepted as it was, even one that
    // is not well-formed (version="'.0"), so the copy need not load; the
    // program never writes "Setup.xml" anyway.
    if (root.SaveXML(copy)) {
        CGenericDS reread;
        if (reread.LoadXML(copy))
            reread.GetChildrenCount();
    }
    settings->clear();
    return 0;
}
