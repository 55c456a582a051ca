#pragma once

// The device contact fields a CSV column may fill, in the order the matching dialog lists
// them; a null pointer ends the table. The strings live as long as the program, so a
// column's match may point at them.
extern const char* const deviceContactFieldNames[];
