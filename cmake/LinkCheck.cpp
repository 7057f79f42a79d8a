// The program of a layer's link check: it links every object of the layer's libraries
// against the layers beneath alone, so a call into a higher layer is an undefined symbol.
int main() { return 0; }
