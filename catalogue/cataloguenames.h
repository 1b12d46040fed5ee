#pragma once

#include <QString>

// What the window shows for the catalogue's own names. The shipped scenes
// are shown under their names in the window's language, looked up by the
// name the shipped scene table gives them; a resolution is shown with its
// megapixels and its picture size beside it. Files, the scene table and
// plans keep the catalogue's names: these texts are for the screen only.
// A name the shipped catalogue does not know (an imported scene) is shown
// as it is, in every language.
class CatalogueNames
{
public:
    static QString sceneName(const QString &scene);
    static QString resolutionName(const QString &resolution);
};
