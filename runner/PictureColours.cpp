/*
 * Draws the fill once, then redraws only the outline until it fits.
 */
#include "runner/PictureColours.h"

TPictureColourPair ChoosePictureColours(TRandomSource& Random) {
    TPictureColourPair Pair;
    Pair.Fill = Random.Random(16);
    do {
        // Adding 3 keeps out black, maroon and green.
        Pair.Outline = Random.Random(13) + 3;
    } while (Pair.Outline == Pair.Fill || (Pair.Outline >= 4 && Pair.Outline <= 7));
    return Pair;
}
