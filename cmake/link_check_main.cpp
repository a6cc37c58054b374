// Linked with the whole of one layer library and the layers below it; the
// program itself does nothing.
int main() { return 0; }
