#pragma once

// What the play loader reads of a catalogue template's editor settings (its "ConstructorObjScr"
// component): how a record of that type code takes its size.
struct CatalogueEntry {
    int type = 0;
    bool isCell = false;  // one copy per unit cell
    bool isScale = false; // sized by scaling
};
