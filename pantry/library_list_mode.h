// How a library's list is drawn, by the editor's list (ShowLibraryList) and by the list
// of a search's matches (DrawUsdaResults) alike.
#pragma once

// What ShowLibraryList draws: the whole list (the screen cleared, numbers and names,
// pantry foods reversed), or only the number column, with the numbers of the foods that
// may be added (those not in the pantry) or deleted (those in it).
enum class LibraryListMode { kWhole, kAddable, kDeletable };
