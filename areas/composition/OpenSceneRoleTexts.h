#pragma once

#include <QtGlobal>
#include <array>

// The open-scene dialog's texts for the rows of the lesson's three roles, by
// role, in its translation context. The accessible names are whole sentences,
// not the role's name set into a frame, so that each language keeps its
// abbreviations in capitals and its own elision and agreement.
struct RoleTexts {
    const char *name, *choose, *sample, *number;
};

constexpr std::array<RoleTexts, 3> kRoleTexts{{
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Elegir el archivo de la banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del archivo para la banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Número de la banda roja en el rótulo")},
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Elegir el archivo de la banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Banda del archivo para la banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Número de la banda del infrarrojo cercano (IRC) en el rótulo")},
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Elegir el archivo de la banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Banda del archivo para la banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Número de la banda del infrarrojo de onda corta (SWIR) en el rótulo")},
}};
