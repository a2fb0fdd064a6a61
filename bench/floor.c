/* The I/O floor of the batch benchmark: the least a batch calculator has to do
   for one word, reading it and printing its result line ("%s=%f" of strtod). */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  static char word[1000];
  while (scanf("%999s", word) == 1)
    printf("%s=%f\n", word, strtod(word, NULL));
  return 0;
}
