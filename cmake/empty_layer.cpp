// The one source of a layer whose folder holds none yet, so that its library
// and link check exist from the start.
